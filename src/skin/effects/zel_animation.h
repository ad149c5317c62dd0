// The options of one animated change: the record that the transition engine reads (effect name,
// duration, mask resolution, tiles, rotation) and the published option object over it that
// windows, popup menus and the message component store in their descriptions.
#pragma once
#include <memory>

#include "runtime/Classes.h"

enum class TZelRotation { zrNone, zr90, zr180, zr270 };
// How a description names a rotation: "none" and "no rotation" both mean none.
enum class TZelDirection { zdNone, zdNoRotation, zdRotate90, zdRotate180, zdRotate270 };

inline constexpr const char* kZelRandomEffect = "[ RANDOM ] - Random selection";

class TZelBitmap;

class TZelAnimationRec : public TComponent {
public:
    explicit TZelAnimationRec(TComponent* owner);
    ~TZelAnimationRec() override;
    void Assign(const TPersistent& source) override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    // Milliseconds, kept within 50..9000.
    int Time() const { return time_; }
    void SetTime(int v);
    // Pixels per mask cell, kept within 1..10.
    int Resolution() const { return resolution_; }
    void SetResolution(int v);
    // Tiles per side, kept within 1..20.
    int TileCount() const { return tileCount_; }
    void SetTileCount(int v);
    // An effect name; never checked here (an unknown one plays no transition).
    const AnsiString& Effect() const { return effect_; }
    void SetEffect(const AnsiString& v) { effect_ = v; }
    TZelRotation Rotation() const { return rotation_; }
    void SetRotation(TZelRotation v) { rotation_ = v; }
    // The picture of the bitmap animation; the setter keeps a copy.
    const TZelBitmap& Bitmap() const { return *bitmap_; }
    void SetBitmap(const TZelBitmap& v);

private:
    bool enabled_ = false;
    int time_ = 400;
    int resolution_ = 1;
    int tileCount_ = 1;
    AnsiString effect_ = kZelRandomEffect;
    TZelRotation rotation_ = TZelRotation::zrNone;
    std::unique_ptr<TZelBitmap> bitmap_;
};

class TZelAnimation : public TPersistent {
public:
    TZelAnimation();
    ~TZelAnimation() override;
    void Assign(const TPersistent& source) override;

    TZelAnimationRec& Rec() { return *rec_; }
    const TZelAnimationRec& Rec() const { return *rec_; }

    bool Enabled() const { return rec_->Enabled(); }
    void SetEnabled(bool v) { rec_->SetEnabled(v); }
    const AnsiString& EffectKind() const { return rec_->Effect(); }
    void SetEffectKind(const AnsiString& v) { rec_->SetEffect(v); }
    int Time() const { return rec_->Time(); }
    void SetTime(int v) { rec_->SetTime(v); }
    int Resolution() const { return rec_->Resolution(); }
    void SetResolution(int v) { rec_->SetResolution(v); }
    int TileCount() const { return rec_->TileCount(); }
    void SetTileCount(int v) { rec_->SetTileCount(v); }
    // No rotation reads back as none.
    TZelDirection Direction() const;
    void SetDirection(TZelDirection v);

private:
    std::unique_ptr<TZelAnimationRec> rec_;
};

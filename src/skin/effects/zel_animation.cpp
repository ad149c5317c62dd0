/*
 * Settings of the window show effect. TZelAnimationRec owns a bitmap and clamps time, resolution
 * and tile count in its setters. TZelAnimation owns one record created with no owner, copies
 * through it, and translates between its direction values and the record's rotation. Registration
 * exposes both classes and their enums by name.
 */
#include "skin/effects/zel_animation.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"
#include "skin/bitmap/zel_bitmap.h"

// Each record owns its own bitmap from construction, so Assign copies bitmap content instead of
// sharing it.
TZelAnimationRec::TZelAnimationRec(TComponent* owner) : TComponent(owner), bitmap_(std::make_unique<TZelBitmap>()) {}

TZelAnimationRec::~TZelAnimationRec() = default;

void TZelAnimationRec::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TZelAnimationRec*>(&source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    // Fields are copied directly, without the setters' clamps.
    enabled_ = other->enabled_;
    time_ = other->time_;
    resolution_ = other->resolution_;
    tileCount_ = other->tileCount_;
    effect_ = other->effect_;
    rotation_ = other->rotation_;
    bitmap_->Assign(*other->bitmap_);
}

void TZelAnimationRec::SetBitmap(const TZelBitmap& v) { bitmap_->Assign(v); }

void TZelAnimationRec::SetTime(int v) {
    // An equal value is left alone; others are clamped, so 10 gives 50 and 20000 gives 9000.
    if (v != time_) time_ = std::clamp(v, 50, 9000);
}

void TZelAnimationRec::SetResolution(int v) {
    // Held within 1..10.
    if (v != resolution_) resolution_ = std::clamp(v, 1, 10);
}

void TZelAnimationRec::SetTileCount(int v) {
    // Held within 1..20.
    if (v != tileCount_) tileCount_ = std::clamp(v, 1, 20);
}

// The record has no owner and lives exactly as long as this object.
TZelAnimation::TZelAnimation() : rec_(std::make_unique<TZelAnimationRec>(nullptr)) {}

TZelAnimation::~TZelAnimation() = default;

void TZelAnimation::Assign(const TPersistent& source) {
    if (const auto* other = dynamic_cast<const TZelAnimation*>(&source)) {
        // A source of another type goes to the base class below.
        rec_->Assign(*other->rec_);
        return;
    }
    TPersistent::Assign(source);
}

TZelDirection TZelAnimation::Direction() const {
    switch (rec_->Rotation()) {
        case TZelRotation::zr90: return TZelDirection::zdRotate90;
        case TZelRotation::zr180: return TZelDirection::zdRotate180;
        case TZelRotation::zr270: return TZelDirection::zdRotate270;
        // zrNone maps to zdNone, so zdNoRotation is never returned.
        case TZelRotation::zrNone: break;
    }
    return TZelDirection::zdNone;
}

void TZelAnimation::SetDirection(TZelDirection v) {
    switch (v) {
        case TZelDirection::zdRotate90: rec_->SetRotation(TZelRotation::zr90); return;
        case TZelDirection::zdRotate180: rec_->SetRotation(TZelRotation::zr180); return;
        case TZelDirection::zdRotate270: rec_->SetRotation(TZelRotation::zr270); return;
        case TZelDirection::zdNone:
        // zdNone and zdNoRotation both store no rotation, so reading back after zdNoRotation gives
        // zdNone.
        case TZelDirection::zdNoRotation: break;
    }
    rec_->SetRotation(TZelRotation::zrNone);
}

// Registers the rotation and direction names, then both classes' properties with their setters; &&
// skips later steps after a failed one.
static const bool registered =
    RegisterEnum<TZelRotation>({{"zrNone", TZelRotation::zrNone},
                                {"zr90", TZelRotation::zr90},
                                {"zr180", TZelRotation::zr180},
                                {"zr270", TZelRotation::zr270}}) &&
    RegisterEnum<TZelDirection>({{"zdNone", TZelDirection::zdNone},
                                 {"zdNoRotation", TZelDirection::zdNoRotation},
                                 {"zdRotate90", TZelDirection::zdRotate90},
                                 {"zdRotate180", TZelDirection::zdRotate180},
                                 {"zdRotate270", TZelDirection::zdRotate270}}) &&
    RegisterClass<TZelAnimationRec>("TZelAnimationRec", "TComponent")
        .Property("Enabled", &TZelAnimationRec::SetEnabled)
        .Property("Time", &TZelAnimationRec::SetTime)
        .Property("Resolution", &TZelAnimationRec::SetResolution)
        .Property("TileCount", &TZelAnimationRec::SetTileCount)
        .Property("Effect", &TZelAnimationRec::SetEffect)
        .Property("Rotation", &TZelAnimationRec::SetRotation)
        .Done() &&
    RegisterClass<TZelAnimation>("TZelAnimation", "TPersistent")
        .Property("Direction", &TZelAnimation::SetDirection)
        .Property("EffectKind", &TZelAnimation::SetEffectKind)
        .Property("Enabled", &TZelAnimation::SetEnabled)
        .Property("Resolution", &TZelAnimation::SetResolution)
        .Property("TileCount", &TZelAnimation::SetTileCount)
        .Property("Time", &TZelAnimation::SetTime)
        .Done();

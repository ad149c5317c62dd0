// The size limits a component puts on a window: 0 means no limit.
#pragma once
#include "runtime/Classes.h"

class TSizeConstraints : public TPersistent {
public:
    void Assign(const TPersistent& source) override;
    int MinWidth() const { return minWidth_; }
    int MinHeight() const { return minHeight_; }
    int MaxWidth() const { return maxWidth_; }
    int MaxHeight() const { return maxHeight_; }
    // Negative values count as 0; a changed limit is reported through OnChange.
    void SetMinWidth(int v) { Set(minWidth_, v); }
    void SetMinHeight(int v) { Set(minHeight_, v); }
    void SetMaxWidth(int v) { Set(maxWidth_, v); }
    void SetMaxHeight(int v) { Set(maxHeight_, v); }

    TNotifyEvent OnChange;

private:
    void Set(int& field, int v);

    int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
};

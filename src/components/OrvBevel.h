// TOrvBevel: the frame around an Orv label's text. The labels of this program use the empty custom
// frame, which draws nothing and takes no room; it is the only mode there is.
#pragma once
#include "components/OrvObject.h"

enum class TOrvBevelMode { bmCustom };

class TOrvBevel : public TOrvObject {
public:
    TOrvBevelMode Mode() const { return mode_; }
    void SetMode(TOrvBevelMode mode) { mode_ = mode; }
    // The frame's width on every side.
    int Extent() const { return 0; }

private:
    TOrvBevelMode mode_ = TOrvBevelMode::bmCustom;
};

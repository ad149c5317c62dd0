/*
 * Copies and sets the four size limits, each kept at zero or more, reports changes through
 * OnChange, and registers the class so that its four limits can be set by name through the
 * registry's property setters.
 */
#include "runtime/SizeConstraints.h"

#include <algorithm>

#include "runtime/ClassRegistry.h"

// Another TSizeConstraints copies all four limits and fires OnChange once, even when none differ;
// any other source goes to TPersistent::Assign.
void TSizeConstraints::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TSizeConstraints*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    minWidth_ = other->minWidth_;
    minHeight_ = other->minHeight_;
    maxWidth_ = other->maxWidth_;
    maxHeight_ = other->maxHeight_;
    if (OnChange) OnChange(this);
}

// Clamps first, so -5 is stored as 0; a value equal to the stored one returns without firing
// OnChange.
void TSizeConstraints::Set(int& field, int v) {
    v = std::max(v, 0);
    if (field == v) return;
    field = v;
    if (OnChange) OnChange(this);
}

static const bool registered = RegisterClass<TSizeConstraints>("TSizeConstraints", "TPersistent")
                                   .Property("MaxHeight", &TSizeConstraints::SetMaxHeight)
                                   .Property("MaxWidth", &TSizeConstraints::SetMaxWidth)
                                   .Property("MinHeight", &TSizeConstraints::SetMinHeight)
                                   .Property("MinWidth", &TSizeConstraints::SetMinWidth)
                                   .Done();

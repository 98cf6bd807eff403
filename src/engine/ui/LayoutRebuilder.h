#pragma once

namespace tov {

class RectTransform;

/// Lays out a branch at once, without waiting for the frame's end: fitters and groups from the
/// top down, so that a group's children are sized before their own children are placed.
class LayoutRebuilder {
public:
    static void ForceRebuild(RectTransform& root);
};

}  // namespace tov

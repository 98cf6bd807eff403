#pragma once
#include "platform/Geometry.h"

namespace tov {

/// Values one renderer draws with on top of what it shares with others: a tint that colours this
/// renderer alone, leaving the shared sprite and every other renderer of it as they are.
class PropertyBlock {
public:
    void SetColor(Color c)
    {
        tint = c;
        hasColor = true;
    }
    void Clear()
    {
        tint = Color::White();
        hasColor = false;
    }
    bool HasColor() const { return hasColor; }
    /// The tint, white when none is set.
    Color color() const { return tint; }

private:
    Color tint = Color::White();
    bool hasColor = false;
};

}  // namespace tov

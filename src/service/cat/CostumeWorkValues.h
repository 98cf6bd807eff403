#pragma once

namespace tov {

/// A cat's own costume bonuses to its speed and cooking, from which its work values are set.
struct CostumeWorkValues {
    float makingSpeed_CostumeValue = 1;
    float moveSpeed_CostumeValue = 1;
    float perfectFood_CostumeValue = 0;
    float instantFood_CostumeValue = 0;
};

}  // namespace tov

#pragma once
#include <string>
#include "service/cat/CostumeCat.h"

namespace tov {

/// The player's own cat, dressed in the costumes of wear slot 1.
class MasterCat : public CostumeCat {
public:
    std::string myName;

    void SetData(BlockItem* _block, StageAreaType _type) override;
};

}  // namespace tov

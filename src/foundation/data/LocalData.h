#pragma once
#include <string>
#include <boost/describe/class.hpp>

namespace tov {

/// One visible text of the table "LocalKey", in every language column.
struct LocalData {
    std::string Key;
    std::string KR;
    std::string TH;
    std::string JP;
    std::string US;
    std::string TW;
    std::string DE;
    std::string IN;
    std::string ES;
    std::string PT;
};
BOOST_DESCRIBE_STRUCT(LocalData, (), (Key, KR, TH, JP, US, TW, DE, IN, ES, PT))

}  // namespace tov

#pragma once
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The record a table text is read as: its rows, under the one member `target`.
template <class T>
struct DB {
    std::vector<T> target;
    BOOST_DESCRIBE_CLASS(DB, (), (target), (), ())
};

}  // namespace tov

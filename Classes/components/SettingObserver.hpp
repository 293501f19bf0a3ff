#pragma once

#include "libraries/jw-library/JWData.hpp"

namespace vesko {

/// A set callback for a `jw::DataHandler`, which hands `follow` each new value of `Info` and ignores all other data.
template <class Info, class Function>
jw::DataHandler::SetCallback observe(Function follow) {
    return [follow](jw::DataId id, const std::string& /*key*/, const std::string& value) {
        if (id == Info::Id) {
            follow(Info::Traits::load(value));
        }
    };
}

} // namespace vesko

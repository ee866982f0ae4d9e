#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// The name of a class without its namespaces.
std::string ShortName(const std::type_info& type);

template <class T>
std::string ShortName() {
    return ShortName(typeid(T));
}

}  // namespace platform

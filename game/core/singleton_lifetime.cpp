#include "game/core/singleton_lifetime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string BareClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // The game's classes live in namespaces in C++; the messages use the bare class name.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace game

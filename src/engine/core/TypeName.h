#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The C++ name of a type without its namespace ("Popup_Yesno", "Button"): what
// messages and manager hosts call a component.
std::string BareTypeName(const std::type_info& type);

}  // namespace engine

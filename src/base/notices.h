#pragma once

#include <string_view>

namespace quillons {

// The program's fixed notice lines, shared by the title screen, the menu and the printed report.
// Ostrel Corporation and its products are fictional; the lines say so.
namespace notices {
inline constexpr std::string_view trademark =
    "TAVRIN is a registered trademark of Ostrel Corporation.";
inline constexpr std::string_view legal =
    " A work of fiction: Ostrel Corporation and its cable figures are invented.";
inline constexpr std::string_view menuLegal =
    "   Fictional software: Ostrel Corporation and its TAVRIN cables are invented.";
inline constexpr std::string_view rights = "All rights reserved.";
// The maker's address block of the printed report; the numbers are the reserved fictional ones.
inline constexpr std::string_view street = "100 Invented Parkway";
inline constexpr std::string_view town = "Nowhere Falls, ZZ 00000";
inline constexpr std::string_view telephone = "Telephone (555) 010-0100    Fax (555) 010-0199";
}  // namespace notices

}  // namespace quillons

// The fields of the title block (основная надпись) of the project's documents: who made the
// calculation for which object, filled in by the user and kept with the project. The sheet
// numbers and the sheet count are not among them: the document fills those in.
#pragma once

#include <array>
#include <string>

namespace vertan {

// The rows of signatures, top to bottom, with the labels they carry.
inline constexpr std::array<const char*, 4> kSignatureRoles = {"Разраб.", "Пров.", "Н. контр.",
                                                               "Утв."};

struct Signature {
    std::string surname;
    std::string date;
    friend bool operator==(const Signature&, const Signature&) = default;
};

struct TitleBlock {
    std::string organisation;
    std::string code;  // шифр, the document's designation
    std::string object;
    std::string documentName;
    std::string stage;  // стадия
    std::array<Signature, kSignatureRoles.size()> signatures{};

    bool Empty() const { return *this == TitleBlock{}; }
    friend bool operator==(const TitleBlock&, const TitleBlock&) = default;
};

}  // namespace vertan

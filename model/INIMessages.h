#pragma once
// The library's message table: fixed identifiers and their texts.

#include <string>

namespace norvane {

enum : int {
    SINIStreamNotRegistered = 20101,
    SINIStreamNotAssigned = 20102,
    SINIDatabaseMissing = 20103,
    SINIFieldNotFound = 20104,
    SINIDuplicateEntryName = 20105,
    SINITableReadOnly = 20106,
    SINISectionNotFound = 20107,
    SINIPureVirtualCall = 20108,
    SINISectionIndexOutOfRange = 20109,
    SINISectionNotFound2 = 20110,
    SINICannotRegisterStream = 20111,
    SINICannotRegisterSection = 20112,
    SINICannotRegisterEntry = 20113,
};

// The text of a message; empty for an unknown identifier.
const std::string& LoadResString(int id);
// The text formatted with one string argument (for texts with "%s").
std::string FmtLoadStr(int id, const std::string& arg);

}  // namespace norvane

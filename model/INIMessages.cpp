/*
 * Maps the library's numeric message identifiers to fixed English texts and fills in the one
 * argument that some of them take; FmtLoadStr finds the text through LoadResString and passes it
 * to Format.
 */
#include "INIMessages.h"

#include <map>

#include "norvane/platform/core/SysUtils.h"

namespace norvane {

const std::string& LoadResString(int id) {
    static const std::map<int, std::string> table = {
        {SINIStreamNotRegistered, "Stream [%s] not registered"},
        {SINIStreamNotAssigned, "INIStream not assigned"},
        {SINIDatabaseMissing, "Norvane missing"},
        {SINIFieldNotFound, "Field not found %s"},
        {SINIDuplicateEntryName, "Duplicate entry name [%s] !"},
        {SINITableReadOnly, "INITable in read only mode"},
        {SINISectionNotFound, "Section not found %s"},
        {SINIPureVirtualCall, "PVF [%s] called"},
        {SINISectionIndexOutOfRange, "Section index out of range"},
        {SINISectionNotFound2, "Section not found %s"},
        {SINICannotRegisterStream, "Cannot register stream [%s]"},
        {SINICannotRegisterSection, "Cannot register section [%s]"},
        {SINICannotRegisterEntry, "Cannot register entry [%s]"},
    };
    // The result is a reference, so the empty text must outlive the call just as the table does; a
    // temporary would dangle.
    static const std::string empty;
    auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

std::string FmtLoadStr(int id, const std::string& arg) { return Format(LoadResString(id), {arg}); }

}  // namespace norvane

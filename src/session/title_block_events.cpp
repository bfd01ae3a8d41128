// The title block's fields: edited in their dialog, kept with the project (a change marks it
// modified but leaves the results as they are: the fields describe the documents, not the
// column), and given to new projects from the user's defaults.
#include <algorithm>

#include "session/session.h"

namespace vertan {

namespace {

// One line per field in the file: a tab or a line break typed or pasted into a box becomes a
// space.
void Flatten(std::string& text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
}

TitleBlock Flattened(TitleBlock t) {
    for (std::string* f : {&t.organisation, &t.code, &t.object, &t.documentName, &t.stage})
        Flatten(*f);
    for (Signature& s : t.signatures) {
        Flatten(s.surname);
        Flatten(s.date);
    }
    return t;
}

}  // namespace

void Session::TitleBlockEdited(const TitleBlock& fields) {
    const TitleBlock t = Flattened(fields);
    if (t == p_.titleBlock) return;
    p_.titleBlock = t;
    doc_.modified = true;
}

void Session::SetNewTitleBlock(const TitleBlock& defaults) {
    newTitleBlock_ = Flattened(defaults);
}

}  // namespace vertan

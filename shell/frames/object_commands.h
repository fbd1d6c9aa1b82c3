// The drawing view's commands for embedded objects: Insert Object (from a
// file; Create New lists what the servers can make), the verbs of a lone
// selected object (its primary verb also on Edit Object), and Links,
// which stays disabled: no server offers links here.
#pragma once

#include <string>

namespace penmoor {

class CTabloView;

void AddObjectCommands(CTabloView& view);

void RunInsertObject(CTabloView& view);
// What Insert Object does with the file chosen: the server its class id
// or name picks (a package for any other file) embeds it in the view's
// drawing. False, with message 102, when that failed.
bool InsertChosenFile(CTabloView& view, const std::string& path);
// Runs a verb of the lone selected object; false when there is none or
// its server cannot.
bool RunObjectVerb(CTabloView& view, int verb);

}  // namespace penmoor

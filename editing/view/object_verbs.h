// Running an embedded object's verbs: its server's first verb is the
// primary one (a drawing's: edit in place); the open verb shows the
// object in a window of its own.
#pragma once

namespace penmoor {

class CPicOle;

enum ObjectVerb : int { kVerbPrimary = 0, kVerbOpen = 1 };

// The number of verbs the object's server offers; 0 when no server owns
// its class (it is only shown).
int ObjectVerbCount(const CPicOle& object);
// Runs the verb with the wait cursor; false when the object has no such
// verb or its server could not run it.
bool DoObjectVerb(CPicOle& object, int verb);

}  // namespace penmoor

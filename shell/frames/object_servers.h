// The program's object servers and the transfer of embedded objects,
// installed at start: drawings served by the editor itself, any other
// file as a package.
#pragma once

namespace penmoor {

void InstallObjectServers();
void RemoveObjectServers();

}  // namespace penmoor

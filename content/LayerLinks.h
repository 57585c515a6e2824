#pragma once
// Where a lower layer reaches an upper one. Each folder is a library that may only use the folders
// below it (see the README's layout table); when a lower one must act on an upper one (the board ends
// a game with the challenge's unlock dialog, the lose dialog reads and restarts the board), it
// declares a callback and content/, which sits above them all, connects it here. RegisterContent
// calls this; a callback left unset is a wiring mistake where it is used.
void ConnectLayers();

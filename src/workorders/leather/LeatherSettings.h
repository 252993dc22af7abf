#pragma once

/// The company-wide settings that say how hides are unloaded and returned. They are read anew at each use.
namespace torvi::leather {

struct NoteKeys {
    const char* line;
    const char* documentType;
    const char* customer;
};

/// A hide with a row on a note of this line counts as unloaded,
constexpr NoteKeys unloadNote = {"LINEASCARICOPELLI", "TIPODOCSCARICOPELLI", "CLIENTESCARICOPELLI"};
/// and with one on this line, as returned.
constexpr NoteKeys returnNote = {"LINEARESOPELLI", "TIPODOCRESOPELLI", "CLIENTERESOPELLI"};

// The transport data of a return note.
constexpr char transportReasonKey[] = "CAUSALETRASPRESOPELLI";
constexpr char transportByKey[] = "TRASPCURARESOPELLI";
constexpr char appearanceKey[] = "ASPETTESTRESOPELLI";
constexpr char automaticStartKey[] = "RIPORTOAUTODATARESOPELLI";

} // namespace torvi::leather

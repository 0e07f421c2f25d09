#pragma once

class QString;

// Where the program's embedded files are. The resource file of this library holds them.

/// The resource path of the help document's contents page.
QString HelpResourcePath();

/// The resource path of reference text `page` (1 to 3).
QString ReferenceTextPath(int page);

/// The resource path of a picture of the window, by its file name ("background.jpg").
QString ImagePath(const char* fileName);

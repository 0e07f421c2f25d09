#pragma once

class QString;

/// The text of reference page `page` (1 to 3) as built into the program, its paragraphs flowed to the
/// width of the page's box, or a short notice when it is missing.
QString ReferenceText(int page);

/// `text` with the lines of each paragraph joined into one, for the page to wrap at its own width. The
/// texts are kept in lines that read well in an editor; joined are the lines that go on with the
/// paragraph above them: an unindented line inside an indented paragraph, a line indented five blanks
/// under a list item («  — …», «  1 — …»), and a line that goes on with a small letter; a word broken
/// with a hyphen at a line's end is joined whole. Blank lines, indented lines, dash
/// items and the lines of a table (blanks in a row lining up its columns) stay as they are.
QString FlowParagraphs(const QString& text);

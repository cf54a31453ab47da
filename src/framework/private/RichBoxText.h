#pragma once
// A rich edit's box holds its whole text only once the lines a handler appended have been laid out.
class QTextEdit;

// Lays out what is still waiting, so that whoever reads the box reads its whole text.
void SettleRichBox(QTextEdit* box);

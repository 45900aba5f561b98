#pragma once
#include <string>

// A text position that moves down a line at a time (the debug panel).
class TTextCursor {
public:
    int x = 0, y = 0;
    int linegap = 20;
    int Shadow = 0;  // 1: the lines have the plain drop shadow

    void Init(int newX, int newY, int gap);
    void NewLine();
    void Output(const std::string& text);
    void OutputNL(const std::string& text);
};

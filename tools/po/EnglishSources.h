#pragma once
#include <optional>
#include <string>
#include <vector>

#include "PoCatalog.h"

// Every English text a player or a desktop shows, read from the files that hold it, in the
// order of those files: the text table, the story, the desktop entry, the AppStream
// metainfo and the words painted into pictures. Each becomes one message whose context
// says where it goes back (see LanguageFiles.h).

// A text table entry as the file holds it: the key line as written and the text lines.
struct TTableEntry {
    std::string key;
    std::vector<std::string> lines;
};

// A piece of the story file: "Chapter1" (the chapter's name line), "Chapter1 1)" (a
// passage), ..., "Chapter END" (the closing words).
struct TStoryPiece {
    std::string context;
    std::vector<std::string> lines;
};

// The file's text as UTF-8 with its byte-order mark removed, split at LF (a CR before it
// dropped, no empty line after a final break).
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

std::optional<std::vector<TTableEntry>> ReadTextTable(const std::string& path, std::string& error);
std::optional<std::vector<TStoryPiece>> ReadStory(const std::string& path, std::string& error);

// All messages of the template, from the source tree at `root`.
std::optional<std::vector<TPoMessage>> CollectMessages(const std::string& root, std::string& error);

// Joins lines with "\n" between them.
std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitAtNewlines(const std::string& text);

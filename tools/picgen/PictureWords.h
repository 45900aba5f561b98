#pragma once
#include <map>
#include <optional>
#include <string>

// The words painted into pictures, by key ("picture go", "button play"), read from a table
// of lines "key TAB words [TAB note]" (words.tsv beside this file holds the English ones; the
// translation tool writes one per language in the same shape).
class PictureWords {
public:
    static std::optional<PictureWords> Read(const std::string& path, std::string& error);
    // The words of `key`; the key itself when the table lacks it, so a gap shows on the picture.
    std::string operator()(const std::string& key) const;

private:
    std::map<std::string, std::string> words_;
};

#pragma once
#include <optional>
#include <string>
#include <vector>

// One message of a gettext catalogue: where it comes from, what it says in English and,
// in a language's catalogue, what it says there. The context is the message's key in the
// game's own files, so two equal English texts with different roles stay apart.
struct TPoMessage {
    std::string note;       // "#." line for the translator (a size limit, a placeholder)
    std::string reference;  // "#:" line: the English source file
    std::string context;    // msgctxt
    std::string english;    // msgid
    std::string translation;  // msgstr; "" when not translated
    bool fuzzy = false;     // "#, fuzzy": a guess that msgfmt leaves out, and so do we
};

// Reads a PO file's messages (the header entry left out). Accepts what GNU gettext writes:
// comments, flags, continued strings, the usual escapes, obsolete "#~" entries (skipped).
// A file that is not a catalogue gives nullopt and a reason in `error`.
std::optional<std::vector<TPoMessage>> ParsePo(const std::string& text, std::string& error);

// A catalogue written the way xgettext writes one: a header, then one block per message,
// multi-line texts split after each "\n".
std::string WritePo(const std::string& header, const std::vector<TPoMessage>& messages);

// The C-style quoting of PO files, one quoted line per line of the text.
std::string PoQuote(const std::string& text);

#pragma once
// The registry of picture file formats: extension, description and graphic class, searched from the last
// registered entry to the first so that a later registration overrides an earlier one.
#include "Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TGraphicClass {
    AnsiString ClassName;
    std::function<std::unique_ptr<TGraphic>()> Create;
};

class TFileFormatsList {
public:
    struct Entry {
        AnsiString Extension; // lower case, without the dot
        AnsiString Description;
        TGraphicClass Class;
    };

    // Created with its six built-in entries on first use.
    static TFileFormatsList& Instance();

    // Registers a format: appends an entry.
    void Add(const AnsiString& extension, const AnsiString& description, TGraphicClass graphicClass);
    const TGraphicClass* FindExt(const AnsiString& extension) const;
    const TGraphicClass* FindClassName(const AnsiString& className) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    TFileFormatsList();
    std::vector<Entry> entries_;
};

// Lower case in code page 1251.
AnsiString AnsiLowerCase(AnsiString text);

#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/lists/scroll_cell.h"

class SectionRuleProvider;

// Where a list's lines come from, and where they go back to.
class LineTemplateSource {
public:
    // When set, it names the template of each line.
    Ref<SectionRuleProvider> mPrefabNameRuleProvider;
    // The template of every line that no ruler names.
    std::string prefabName;
    int poolSize = 5;

    // An active line; empty when its template does not exist.
    Ref<Node> GetObject(int lineIndex);
    Ref<Node> GetObject(const std::string& path);
    void ReturnObject(Node& line);

private:
    std::vector<std::string> initedList;
};

// How a line is told what it shows.
class LineDataSource {
public:
    virtual ~LineDataSource() = default;

    virtual void ProvideData(Node& line, int index) const = 0;
    virtual void OnPageExchange(Node& line, int newPageIndex) const;
};

// Tells a line its index.
class LineIndexSource final : public LineDataSource {
public:
    static const std::shared_ptr<const LineIndexSource>& Instance();

    void ProvideData(Node& line, int index) const override;
};

// Hands a line the object at its index.
class LineArraySource final : public LineDataSource {
public:
    explicit LineArraySource(std::vector<std::any> objectsToFill) : mObjects(std::move(objectsToFill)) {}

    void ProvideData(Node& line, int index) const override;

private:
    std::vector<std::any> mObjects;
};

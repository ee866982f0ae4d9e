/*
 * Expands a template into a plain tree of elements. One Reader handles one file: Read settles the
 * parameters, then Expand walks the XML, and Use starts another Reader, one level deeper, for a
 * template that the file names. Values are filled in before they are passed on, so a used template
 * sees finished text and not its user's parameters. Children are worked through in document order,
 * which decides what an edit can find.
 */
#include "platform/resources/TemplateReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

namespace platform {
namespace {

// Cycles are found by depth alone: sixteen uses inside one another pass, and the seventeenth is
// reported as a template that uses itself.
constexpr int kDeepestUse = 16;

using Values = std::map<std::string, std::string>;

bool IsUse(pugi::xml_node xml) {
    return xml.name() == std::string_view("use");
}

// "shop/item" gives the name "item". Without a slash, rfind gives npos, and adding 1 wraps it to
// 0, so the whole path is the name.
void NameAfterTemplate(Element& copy, const std::string& path) {
    if (!copy.IsComponent() && !copy.Attribute("name")) copy.SetAttribute("name", path.substr(path.rfind('/') + 1));
}

/// Expands one template file.
class Reader {
public:
    Reader(std::string path, const TemplateSource& source, int depth)
        : m_path(std::move(path)), m_source(source), m_depth(depth) {}

    /// Arguments that are no parameter of the template replace attributes of its root.
    std::optional<Element> Read(Values arguments) {
        const auto text = m_source(m_path);
        if (!text) return std::nullopt;

        pugi::xml_document document;
        if (const auto result = document.load_string(text->c_str()); !result) {
            const auto end = text->begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(*text));
            Fail(fmt::format("{} in line {}", result.description(), 1 + std::count(text->begin(), end, '\n')));
        }

        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node param : root.children("param")) {
            const std::string name = param.attribute("name").value();
            // Extracting takes the argument out of the map, so what remains after the loop is
            // meant for the root. A default may use parameters declared above it, as those are
            // already in m_values.
            auto given = arguments.extract(name);
            m_values[name] = given ? std::move(given.mapped()) : Fill(param.attribute("default").value());
        }
        Element element = Expand(root);
        // Runs after the expansion so that the caller's value wins over the root's own. An empty
        // value removes the root's attribute.
        for (const auto& [name, value] : arguments) element.SetAttribute(name, value);
        return element;
    }

private:
    Element Expand(pugi::xml_node xml) {
        Element element = IsUse(xml) ? Use(xml) : Plain(xml);
        // Only the top element of a used template gets this file as its origin; the elements
        // inside it keep the file that they were written in.
        element.origin = m_path;
        // For a use, these children come after those that the template brought along, so edits
        // written inside the use can reach the template's parts.
        AddChildren(xml, element);
        return element;
    }

    /// A `<use>` at the root is not named here: it takes the name of the file that it stands in.
    Element ExpandPart(pugi::xml_node xml) {
        Element part = Expand(xml);
        if (IsUse(xml)) NameAfterTemplate(part, Fill(xml.attribute("template").value()));
        return part;
    }

    Element Plain(pugi::xml_node xml) const {
        Element element{.tag = xml.name()};
        // An attribute whose value fills to nothing is left out, so an empty parameter lets the
        // reader's fallback apply.
        for (const auto& [name, value] : AttributesOf(xml)) element.SetAttribute(name, value);
        return element;
    }

    Element Use(pugi::xml_node xml) const {
        Values arguments = AttributesOf(xml);
        const std::string path = arguments["template"];
        // Left in, it would reach the root of the used template as an attribute.
        arguments.erase("template");
        if (m_depth >= kDeepestUse) Fail(fmt::format("\"{}\" uses itself", path));

        auto used = Reader(path, m_source, m_depth + 1).Read(std::move(arguments));
        if (!used) Fail(fmt::format("there is no template \"{}\" to use", path));
        return std::move(*used);
    }

    void AddChildren(pugi::xml_node xml, Element& parent) {
        for (const pugi::xml_node child : xml.children()) {
            const std::string_view tag = child.name();
            // By default pugixml drops comments and text made only of blanks, so indentation does
            // not end up here.
            if (child.type() != pugi::node_element) Fail(fmt::format("stray text \"{}\"", child.value()));
            if (tag == "repeat") {
                Repeat(child, parent);
            } else if (tag == "edit") {
                Edit(child, parent);
            } else if (tag != "param") {
                parent.children.push_back(ExpandPart(child));
            }
        }
    }

    void Repeat(pugi::xml_node xml, Element& parent) {
        const std::string index = xml.attribute("index").as_string("i");
        const int first = xml.attribute("from").as_int();
        const int step = xml.attribute("step").as_int(1);
        // The count may be a parameter, while from and step are read as literal numbers. Text that
        // is no number counts as 0 and gives no copies.
        const int count = std::atoi(Fill(xml.attribute("count").value()).c_str());
        for (int i = 0; i < count; ++i) {
            // With from 10, step 5 and count 3, the index takes the values 10, 15 and 20.
            m_values[index] = std::to_string(first + i * step);
            AddChildren(xml, parent);
        }
        // The index is known only inside the repeat; using it afterwards is an unknown parameter.
        m_values.erase(index);
    }

    // Sees only parts added so far, so an edit must follow what it changes. The reference to the
    // part stays valid while children are added, because they go into the part's own list and not
    // the parent's.
    void Edit(pugi::xml_node xml, Element& parent) {
        Values changes = AttributesOf(xml);
        Element& part = PartOf(parent, changes["path"]);
        changes.erase("path");
        for (const auto& [name, value] : changes) part.SetAttribute(name, value);
        AddChildren(xml, part);
    }

    // For "panel/title" this finds "panel" among the children and then looks for "title" inside
    // it. A part without a name goes by its tag, and the first match wins.
    Element& PartOf(Element& parent, const std::string& path) const {
        const auto slash = path.find('/');
        const auto part = std::ranges::find_if(parent.children, [&](const Element& child) {
            const std::string* name = child.Attribute("name");
            return (name ? *name : child.tag) == path.substr(0, slash);
        });
        if (part == parent.children.end()) Fail(fmt::format("there is no part \"{}\" to edit", path));
        return slash == std::string::npos ? *part : PartOf(*part, path.substr(slash + 1));
    }

    Values AttributesOf(pugi::xml_node xml) const {
        Values values;
        for (const pugi::xml_attribute attribute : xml.attributes()) values[attribute.name()] = Fill(attribute.value());
        return values;
    }

    /// Replaces each ${name}.
    std::string Fill(std::string text) const {
        for (auto begin = text.find("${"); begin != std::string::npos; begin = text.find("${", begin)) {
            const auto end = text.find('}', begin);
            const auto value = m_values.find(text.substr(begin + 2, end - begin - 2));
            if (end == std::string::npos || value == m_values.end())
                Fail(fmt::format("unknown parameter in \"{}\"", text));
            text.replace(begin, end + 1 - begin, value->second);
            // Continues behind the inserted value, so a value that itself contains "${" is neither
            // expanded again nor able to loop forever.
            begin += value->second.size();
        }
        return text;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fmt::format("template {}: {}", m_path, problem));
    }

    std::string m_path;
    const TemplateSource& m_source;
    int m_depth;
    Values m_values;
};

}  // namespace

std::optional<Element> ReadTemplate(const std::string& path, const TemplateSource& source) {
    std::optional<Element> element = Reader(path, source, 0).Read({});
    // The root gets its default name here, since ExpandPart names only the parts below it.
    if (element) NameAfterTemplate(*element, path);
    return element;
}

}  // namespace platform

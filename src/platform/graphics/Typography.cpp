/*
 * Loads the shared fonts and the named text styles once, when the slot is first built, and lets
 * texts look the styles up by name. Both a style in the settings and the attributes of a single
 * text are read through TextStyle::With, so they accept the same members.
 */
#include "platform/graphics/Typography.h"

#include "platform/resources/Attributes.h"
#include "platform/resources/Element.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr char kStylesAsset[] = "TextStyles";

/// A style has the members that a text has attributes, so it is read and checked as one.
TextStyle ReadStyle(const std::string& name, const Json& members) {
    Element element{.tag = name};
    element.origin = kStylesAsset;
    for (const auto& [member, value] : members.Members()) element.SetAttribute(member, value.Text());
    const Attributes attributes(element);
    // Each style starts from the plain defaults, not from another style.
    const TextStyle style = TextStyle{}.With(attributes);
    // This must follow With, which does the reading; a member that With does not ask for counts as
    // unread.
    attributes.RequireAllRead();
    return style;
}

}  // namespace

// Each value falls back on this style's own, and this style stays unchanged. A new member of the
// format or the effects has to be added here to be settable from either source.
TextStyle TextStyle::With(const Attributes& attributes) const {
    return {.format = {.weight = attributes.Choice("weight", {"medium", "bold", "extrabold"}, format.weight),
                       .size = attributes.Number("fontSize", format.size),
                       .horizontal = attributes.Choice("align", {"left", "centre", "right"}, format.horizontal),
                       .vertical = attributes.Choice("valign", {"top", "centre", "bottom"}, format.vertical),
                       .lineSpacing = attributes.Number("lineSpacing", format.lineSpacing),
                       .wrap = attributes.Flag("wrap", format.wrap),
                       .fit = attributes.Flag("fit", format.fit),
                       .rich = attributes.Flag("rich", format.rich)},
            .effects = {.shadowColor = attributes.Colour("shadow", effects.shadowColor),
                        .shadowDrop = attributes.Number("shadowDrop", effects.shadowDrop),
                        .outlineColor = attributes.Colour("outline", effects.outlineColor),
                        .outlineWidth = attributes.Number("outlineWidth", effects.outlineWidth)},
            .color = attributes.Colour("color", color)};
}

// The atlas is built from m_fonts, so m_fonts must stay declared before it.
Typography::Typography() : m_fonts(TheEnvironment().contentDir / "fonts") {
    const Json styles = TheResources().LoadSettings(kStylesAsset);
    for (const auto& [name, members] : styles.Members()) m_styles[name] = ReadStyle(name, members);
}

const TextStyle* Typography::FindStyle(const std::string& name) const {
    const auto found = m_styles.find(name);
    // The map is filled only in the constructor, so the pointer holds for as long as this object
    // lives.
    return found != m_styles.end() ? &found->second : nullptr;
}

}  // namespace platform

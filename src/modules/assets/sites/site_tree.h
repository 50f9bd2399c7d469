#pragma once

#include "modules/assets/sites/vdo_location_element.h"

#include <memory>
#include <span>

/// The permitted machines by organisation, site and wind farm, with what is chosen, unfolded and filtered. The choice
/// always belongs to the whole tree, whatever the filter hides.
class Site_Tree {
public:
    using Element = VDO_Location_Element;
    using Elements = std::vector<std::shared_ptr<Element>>;

    Site_Tree() = default;
    /// With `previous_downloaded`, the machines that arrive chosen are marked as being on the device.
    Site_Tree(Locations locations, bool previous_downloaded);

    /// The lines to list, in order.
    Elements shown() const;
    /// Folding also folds everything below.
    void set_unfolded(Element& element, bool unfold);

    /// Keeps the machines whose description holds the text, whatever its case and accents, and unfolds down to them.
    /// A blank text ends the filter and folds the tree.
    void filter(const QString& text);
    bool filter_applied() const { return filter_applied_; }

    /// Chooses or drops the element with every machine below it.
    void select(Element& element, bool select);

    // Each of these drops its machines when all of them are chosen, and chooses them all otherwise.
    void Toggle_Element_All(Element& element);
    void Toggle_Element_Filtered(const Element& element) { toggle_matches(subtree(element)); }
    void Toggle_All() { choose(elements_, !all_selected()); }
    void Toggle_All_Filtered() { toggle_matches(elements_); }

    int machine_count() const { return machine_count_; }
    int chosen_count() const { return chosen_count_; }
    bool all_selected() const { return chosen_count_ > 0 && chosen_count_ == machine_count_; }

    /// Whether the choice differs from the one that the server sent.
    bool has_changed() const;
    /// Every machine in tree order, each saying whether it is chosen now, and by the code of its group: a machine of an
    /// organisation outside the known ones comes back as "OTROS".
    Locations choice() const;

private:
    using Range = std::span<const std::shared_ptr<Element>>;
    using Rows = std::vector<const Location_Filter*>;

    void add_organisation(const Rows& rows);
    void add_branch(Element& parent, const Rows& rows);
    void add_machine(Element& windfarm, const Location_Filter& row);
    Element& add(Element* parent, const Location_Filter& row, const QString& description);

    Range subtree(const Element& element) const;
    void choose(Range range, bool chosen);
    void choose_machine(Element& machine, bool chosen);
    void toggle_matches(Range range);

    std::unique_ptr<const Locations> locations_;
    Elements elements_; ///< depth first
    int machine_count_ = 0;
    int chosen_count_ = 0;
    bool previous_downloaded_ = false;
    bool filter_applied_ = false;
};

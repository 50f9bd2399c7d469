/*
 * Turns the flat list of machines into a tree that is stored as one depth-first vector. The
 * constructor sorts and groups the rows, then adds organisations, sites, wind farms and machines,
 * each element knowing the range that its subtree fills. Listing, folding and choosing work on
 * those ranges instead of on lists of children. Changes of choice end in `choose_machine`, which
 * keeps the counts of the machine, its ancestors and the whole tree in step. The filter changes
 * what is listed and unfolded, and leaves the choice alone.
 */
#include "modules/assets/sites/site_tree.h"

#include "core/extension_tools.h"
#include "core/words.h"

#include <QCollator>

using Level = VDO_Location_Element::Level;
using Rows = std::vector<const Location_Filter*>;
using Shared::Orgids;

namespace {

/// In the order in which they are listed. Any other organisation follows them.
constexpr std::pair<const char*, Orgids> known_organisations[] = {
    {"BESS", Orgids::BESS}, {"BIOM", Orgids::BIOM}, {"GD", Orgids::GD},     {"HID", Orgids::HID},
    {"MET", Orgids::MET},   {"PV", Orgids::PV},     {"TERM", Orgids::TERM}, {"WIND", Orgids::WIND}};

// The code must match exactly, case included. Anything else falls under OTROS.
Orgids organisation_of(const Location_Filter& row) {
    for (const auto& [code, organisation] : known_organisations) {
        if (row.orgid == code)
            return organisation;
    }
    return Orgids::OTROS;
}

/// The code by which a machine's group goes: its own for a known organisation, "OTROS" for any other.
QString group_code(Orgids organisation) {
    for (const auto& [code, known] : known_organisations) {
        if (known == organisation)
            return code;
    }
    return "OTROS";
}

// The view points into the row's own strings, so it is valid only while the list of locations
// lives and stays unchanged.
QStringView code_of(const Location_Filter& row, Level level) {
    switch (level) {
    case Level::organisation: return row.orgid;
    case Level::site: return row.siteid;
    case Level::windfarm: return row.windfarm();
    case Level::machine: break;
    }
    return row.location;
}

/// The rows that share their code at that level, in the order in which the codes first appear.
std::vector<Rows> grouped(const Rows& rows, Level level) {
    // Groups are remembered by index, because growing the vector may move them. With the codes A,
    // A, B, A the second row reuses the last place, the fourth finds place 0 again, and the result
    // is one group of three and one of two codes' other, B.
    std::vector<Rows> groups;
    QHash<QStringView, size_t> places;
    QStringView last_code;
    size_t last_place = 0;
    for (const Location_Filter* row : rows) {
        const QStringView code = code_of(*row, level);
        // Rows mostly come in runs of one code, which need no look-up.
        if (groups.empty() || code != last_code) {
            auto place = places.find(code);
            if (place == places.end()) {
                place = places.insert(code, groups.size());
                groups.emplace_back();
            }
            last_code = code;
            last_place = place.value();
        }
        groups[last_place].push_back(row);
    }
    return groups;
}

Rows by_site_and_location(const Locations& locations) {
    Rows rows;
    for (const Location_Filter& row : locations)
        rows.push_back(&row);

    const QCollator collator;
    // Grouping first means that the collator compares one text per site instead of one per row.
    std::vector<Rows> sites = grouped(rows, Level::site);
    std::ranges::sort(sites, std::cref(collator), [](const Rows& site) { return site.front()->siteid; });
    rows.clear();
    // A sort key is made once a row, where a comparison would collate both texts each time. Rows that collate alike
    // keep their order.
    std::vector<std::pair<QCollatorSortKey, const Location_Filter*>> keyed;
    for (Rows& site : sites) {
        keyed.clear();
        for (const Location_Filter* row : site)
            keyed.emplace_back(collator.sortKey(row->location), row);
        // All the pointers lead into one vector, so comparing them on a tie restores the order of
        // arrival, which an unstable sort would not keep by itself.
        std::ranges::sort(keyed, [](const auto& one, const auto& other) {
            const int order = one.first.compare(other.first);
            return order != 0 ? order < 0 : one.second < other.second;
        });
        for (const auto& [key, row] : keyed)
            rows.push_back(row);
    }
    return rows;
}

// Not to be called for a machine, which has no level below it. `add_branch` stops at the wind farm
// for that reason.
Level below(Level level) {
    return Level(int(level) + 1);
}

QString searchable(const QString& text) {
    return Extension_Tools::RemoveDiacritics(text).toLower();
}

} // namespace

// The rows live on the heap behind `locations_`, so the elements' `row` pointers stay valid when
// the tree itself is moved.
Site_Tree::Site_Tree(Locations locations, bool previous_downloaded)
    : locations_(std::make_unique<Locations>(std::move(locations))), previous_downloaded_(previous_downloaded) {
    const std::vector<Rows> organisations = grouped(by_site_and_location(*locations_), Level::organisation);
    const auto add_those_of = [&](Orgids organisation) {
        // Several groups can match one organisation: unknown codes "ABC" and "XYZ" both count as
        // OTROS, yet each gets its own branch at the end.
        for (const Rows& rows : organisations) {
            if (organisation_of(*rows.front()) == organisation)
                add_organisation(rows);
        }
    };
    for (const auto& [code, organisation] : known_organisations)
        add_those_of(organisation);
    add_those_of(Orgids::OTROS);
}

void Site_Tree::add_organisation(const Rows& rows) {
    const Location_Filter& first = *rows.front();
    const QString name = word(Extension_Tools::GetEnumDescription(organisation_of(first)));
    add_branch(add(nullptr, first, name + " (" + first.orgid + ')'), rows);
}

// Children are added right after their parent, and `end` is set once they are all in. An
// organisation with one site, one wind farm and two machines gets the range 0 to 5, the site 1 to
// 5, the wind farm 2 to 5, and the machines 3 to 4 and 4 to 5.
void Site_Tree::add_branch(Element& parent, const Rows& rows) {
    if (parent.level == Level::windfarm) {
        // A machine listed twice is one machine.
        QSet<QStringView> machines;
        machines.reserve(qsizetype(rows.size()));
        for (const Location_Filter* row : rows) {
            // The set grows only for a new location, so the first row of a repeated machine
            // decides its description and whether it is chosen.
            const qsizetype before = machines.size();
            machines.insert(row->location);
            if (machines.size() > before)
                add_machine(parent, *row);
        }
    } else {
        for (const Rows& group : grouped(rows, below(parent.level))) {
            const Location_Filter& first = *group.front();
            add_branch(add(&parent, first, parent.level == Level::site ? first.deswindfarm : first.sitedesc), group);
        }
    }
    parent.end = elements_.size();
}

void Site_Tree::add_machine(Element& windfarm, const Location_Filter& row) {
    Element& machine = add(&windfarm, row, row.deslocation);
    ++machine_count_;
    for (Element* each = &machine; each; each = each->parent) {
        ++each->children_number;
        each->downloaded |= previous_downloaded_ && row.is_chosen();
    }
    // A new element starts unselected, so a chosen row adds one to each count on the way up and an
    // unchosen row adds nothing.
    choose_machine(machine, row.is_chosen());
}

// Each element has its own allocation, so the returned reference and the `parent` pointers survive
// the growth of the vector. The range covers just the element at first, which is final for a
// machine; `add_branch` widens it for the others.
VDO_Location_Element& Site_Tree::add(Element* parent, const Location_Filter& row, const QString& description) {
    Element& element = *elements_.emplace_back(std::make_shared<Element>());
    element.level = parent ? below(parent->level) : Level::organisation;
    element.row = &row;
    element.orgid = parent ? parent->orgid : organisation_of(row);
    element.description = description;
    element.parent = parent;
    element.end = elements_.size();
    element.begin = element.end - 1;
    return element;
}

Site_Tree::Elements Site_Tree::shown() const {
    Elements lines;
    for (size_t place = 0; place < elements_.size();) {
        const auto& element = elements_[place];
        const bool listed = !filter_applied_ || element->filter_match;
        if (listed)
            lines.push_back(element);
        // The next place is the first child, if there is one. A folded or unlisted element is
        // skipped with its whole subtree: from a folded site with the range 1 to 5 the walk goes
        // on at 5. Nothing that matches is lost, as the filter also marks every ancestor of a
        // match.
        place = listed && element->unfolded ? place + 1 : element->end;
    }
    return lines;
}

void Site_Tree::set_unfolded(Element& element, bool unfold) {
    element.unfolded = unfold;
    // Without this, unfolding the element again would bring back the deeper levels as they were
    // left.
    if (!unfold) {
        for (const auto& descendant : subtree(element))
            descendant->unfolded = false;
    }
}

void Site_Tree::filter(const QString& text) {
    // Marks of an earlier search go first, or its matches would stay listed beside the new ones.
    for (const auto& element : elements_)
        element->unfolded = element->filter_match = false;
    filter_applied_ = !text.trimmed().isEmpty();
    if (!filter_applied_)
        return;

    const QString wanted = searchable(text);
    for (const auto& element : elements_) {
        if (!element->is_machine() || !searchable(element->description).contains(wanted))
            continue;
        element->filter_match = true;
        for (Element* above = element->parent; above; above = above->parent)
            above->unfolded = above->filter_match = true;
    }
}

void Site_Tree::select(Element& element, bool select) {
    // The machines are chosen before the element's own mark is set. If the element is a machine,
    // setting the mark first would make `choose_machine` see no change and leave the counts wrong.
    choose(subtree(element), select);
    element.selected = select;
}

// With 3 of 5 machines chosen all 5 become chosen; with 5 of 5 all are dropped.
void Site_Tree::Toggle_Element_All(Element& element) {
    select(element, element.children_selected != element.children_number);
}

// Compares with the rows as they arrived, so a machine dropped and chosen again does not count as
// a change.
bool Site_Tree::has_changed() const {
    return std::ranges::any_of(elements_, [](const auto& element) {
        return element->is_machine() && element->selected != element->row->is_chosen();
    });
}

Locations Site_Tree::choice() const {
    Locations machines;
    for (const auto& element : elements_) {
        if (!element->is_machine())
            continue;
        // Works on a copy, since `has_changed` still needs the row as the server sent it.
        Location_Filter& machine = machines.emplace_back(*element->row);
        machine.orgid = group_code(element->orgid);
        machine.visualiza = element->selected ? "1" : "0";
    }
    return machines;
}

Site_Tree::Range Site_Tree::subtree(const Element& element) const {
    return Range(elements_).subspan(element.begin, element.end - element.begin);
}

// Marks machines only. The `selected` of the sites and wind farms in the range stays as it was,
// while their counts follow.
void Site_Tree::choose(Range range, bool chosen) {
    for (const auto& element : range) {
        if (element->is_machine())
            choose_machine(*element, chosen);
    }
}

void Site_Tree::choose_machine(Element& machine, bool chosen) {
    // The change is 1, 0 or -1, so choosing a machine that is chosen already leaves every count
    // untouched.
    const int change = int(chosen) - int(machine.selected);
    machine.selected = chosen;
    chosen_count_ += change;
    for (Element* each = &machine; each; each = each->parent)
        each->children_selected += change;
}

// With 2 of 3 matches chosen, the third is chosen too; a second call drops all three. Without a
// match nothing happens, and chosen machines that the filter hides keep their state.
void Site_Tree::toggle_matches(Range range) {
    Elements matches;
    std::ranges::copy_if(range, std::back_inserter(matches),
                         [](const auto& element) { return element->is_machine() && element->filter_match; });
    choose(matches, !std::ranges::all_of(matches, &Element::selected));
}

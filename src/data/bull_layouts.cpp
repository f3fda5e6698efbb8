/*
 * Builds the table layouts of the ten bull lists in one go, at the first call of bullLayout, and
 * from then on looks them up in a map. Lists of one breed get the same fields and tags and differ
 * in name alone. A tag pairs a name with the bull field, or fields, that it sorts by.
 */
#include "data/bull_fields.h"
#include "data/layouts.h"
#include "data/lists.h"

#include <map>

namespace vobrant {
namespace {

using Tags = std::vector<Tag>;

Tag up(const char* name, const char* field) {
  return {name, {ascending(field)}};
}
Tag down(const char* name, const char* field) {
  return {name, {descending(field)}};
}

// Bulls of one short name follow by a number, compared as text.
Tag byShortName(const char* number) {
  return {"nome", {ascending("nome_sog_c"), ascending(number).asWholeText()}};
}

// Puts the tags common to three breeds first and the breed's own after them.
Tags dairyTags(const Tags& further) {
  Tags tags{up("marca", "m_sogg"), up("ilqm", "n_ilq"),    up("latte", "n_latte"), up("tipo", "n_tipo"),
            up("icm", "n_icm"),    up("pr_kg", "n_kgprt"), up("gr_kg", "n_kggra")};
  tags.insert(tags.end(), further.begin(), further.end());
  return tags;
}

Tags frisonaTags() {
  return dairyTags({byShortName("ilqm"), down("ies", "ies"), down("IC", "ic")});
}

Tags jerseyTags() {
  return dairyTags({byShortName("ilqm")});
}

Tags brunaTags() {
  return dairyTags({up("pr_pe", "n_peprt"), up("data1", "n_data1"), byShortName("ilqm"), down("gr_pe", "gras_p")});
}

// Built apart from dairyTags, since this breed has `ida` in place of `ilqm` and no type or fat
// tag; `mammella` sorts on `n_icm`.
Tags pezzataRossaTags() {
  return {up("marca", "m_sogg"),    up("ida", "n_ida"),       up("latte", "n_latte"),   up("carne", "n_carne"),
          up("mammella", "n_icm"),  up("pr_kg", "n_kgprt"),   up("taglia", "n_taglia"), up("pr_pe", "n_perprt"),
          up("muscol", "n_muscol"), up("mungibil", "n_mung"), up("ARTI", "n_ap"),       byShortName("n_ida")};
}

std::map<List, Layout> bullLayouts() {
  std::map<List, Layout> layouts;
  const auto add = [&](std::initializer_list<List> lists, const Fields& fields, const Tags& tags) {
    for (const List list : lists)
      layouts.try_emplace(list, nameOf(list), fields, tags);
  };
  add({List::frpr, List::frpe, List::frni}, bull_fields::frisona(), frisonaTags());
  add({List::jepr, List::jepe}, bull_fields::jersey(), jerseyTags());
  add({List::brpr, List::brpe, List::brni}, bull_fields::bruna(), brunaTags());
  add({List::prpr, List::prpe}, bull_fields::pezzataRossa(), pezzataRossaTags());
  return layouts;
}

}  // namespace

const Layout& bullLayout(List list) {
  static const std::map<List, Layout> layouts = bullLayouts();
  // at() throws for a list that bullLayouts leaves out, so a new List value needs a place there.
  return layouts.at(list);
}

}  // namespace vobrant

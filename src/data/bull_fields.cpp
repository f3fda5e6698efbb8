#include "data/bull_fields.h"

#include <numeric>

namespace vobrant::bull_fields {

Fields joined(std::initializer_list<Fields> groups) {
  return std::accumulate(groups.begin(), groups.end(), Fields());
}

Fields numbers(Names names, int width, int decimals) {
  Fields fields;
  for (const char* name : names)
    fields.push_back(number(name, width, decimals));
  return fields;
}

Fields texts(Names names, int width) {
  Fields fields;
  for (const char* name : names)
    fields.push_back(chars(name, width));
  return fields;
}

Fields positions(Names names) {
  return numbers(names, 6);
}

Fields identity() {
  return {
      chars("m_sogg", 14),      // the bull's code: the key of the row
      chars("stato", 2),        // decides his list
      chars("orig_p", 4),       // origin of the production proof; "IT..." is an Italian one
      chars("nome_sog_c", 16),  // short name
      chars("nome_sog_l", 30),  // long name
      chars("centro_fa", 16),   // AI centre
      date("nascita"),          // birth
      date("data_1pu"),         // first publication
  };
}

Fields production() {
  return {
      number("attend_p", 2),    // reliability, per cent
      number("latte", 5),       // milk kg
      number("gras_k", 4),      // fat kg
      number("gras_p", 5, 2),   // fat per cent
      number("prot_k", 4),      // protein kg
      number("prot_p", 5, 2),   // protein per cent
      number("allev_p", 6),     // herds
      number("figlie_p", 6),    // daughters
      number("figlie_e_p", 6),  // a second daughter count, which each breed defines
      date("data_p"),
  };
}

// Each ancestor has a code (m_) and a short (_c) or long (_l) name.
Fields pedigree() {
  return {
      chars("m_padre", 14),    chars("nome_pad_c", 16),  // sire
      chars("m_padre_p", 14),  chars("nome_pap_c", 16),  // his sire
      chars("m_bis_p", 14),    chars("nome_bip_c", 16),  // sire of his dam
      chars("m_madre", 14),    chars("nome_mad_l", 30),  // dam
      chars("m_padre_m", 14),  chars("nome_pma_c", 16),  // her sire
      chars("m_madre_m", 14),  chars("nome_mam_l", 30),  // her dam
      chars("m_bis_m", 14),    chars("nome_bim_c", 16),  // sire of her dam
      number("consang", 5, 2),                           // inbreeding, per cent
  };
}

Fields typeProof() {
  return {chars("orig_mo", 3), date("data_mo"), number("attend_mo", 2), number("allev_mo", 6), number("figlie_mo", 6)};
}

// By total merit, milk, type, udder, protein kg and fat kg.
Fields dairyPositions() {
  return positions({"n_ilq", "n_latte", "n_tipo", "n_icm", "n_kgprt", "n_kggra"});
}

Fields dairyStatus() {
  return {
      chars("rank", 2),      chars("attivo", 1),  // active bull: "A", or "S" and "N" for Bruna
      chars("disp_seme", 3),  // semen: "***" living bull, "**" good stock, "*" scarce stock, blank none
      chars("kcas", 2),       // kappa-casein
      date("data_app"),       // start of the progeny test
  };
}

Fields inseminations() {
  return joined({
      numbers({"data_1f", "data_uf"}, 6),   // the first and the last, as the number YYYYMM
      numbers({"n_totfec", "n_nasu5"}, 6),  // their total; births in the last five years
  });
}

Fields daughtersByLactation() {
  return numbers({"f_1_lat", "f_2_lat", "f_3_lat"}, 6);
}

}  // namespace vobrant::bull_fields

/*
 * Gathers the cards of all breeds and finds the one for a list, failing with a message when there
 * is none.
 */
#include "cards/all_cards.h"

#include "base/failure.h"
#include "cards/bruna/bruna_cards.h"
#include "cards/frisona/frisona_cards.h"
#include "cards/jersey/jersey_cards.h"
#include "cards/pezzata_rossa/pezzata_rossa_cards.h"

namespace vobrant::cards {

std::vector<Card> allCards() {
  return {
      frpr_dati(), frpe_dati(), frni_dati(), jepr_dati(), jepe_dati(),
      brpr_dati(), brpe_dati(), brni_dati(), prpr_dati(), prpe_dati(),
  };
}

Card cardOf(List list) {
  // The vector is built anew for each call, so the card can be moved out of it.
  for (Card& card : allCards()) {
    if (card.list == list)
      return std::move(card);
  }
  throw Failure("Manca la scheda della lista " + codeOf(list));
}

}  // namespace vobrant::cards

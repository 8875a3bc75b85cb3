// What a selection costs at the game's list prices.
#pragma once

namespace model {

struct PurchaseSelection;

// The price of every item the selection's slots buy, as often as they buy
// it: two flashbangs count twice.
// Ammunition is free in the game and adds nothing; a helmet bought over a
// vest already worn costs less there, but this is the list price.
int listPrice(const PurchaseSelection &selection);

} // namespace model

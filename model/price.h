// What a selection costs at the game's list prices.
#pragma once

namespace model {

struct PurchaseSelection;
enum class Team;

// The price of every item the selection's slots buy, as often as they buy
// it: two flashbangs count twice.
// Ammunition is free in the game and adds nothing; a helmet bought over a
// vest already worn costs less there, but this is the list price.
int listPrice(const PurchaseSelection &selection);

// What the selection costs a player of this team at the list prices: the
// items the game refuses to that team cost nothing.
int teamPrice(const PurchaseSelection &selection, Team team);

} // namespace model

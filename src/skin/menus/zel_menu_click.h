// The chosen item's click, deferred until every menu level has closed: posted to a hidden window
// and run when the message queue reaches it. The message names the item by its number, so an item
// freed in between runs nothing.
#pragma once

class TZelItem;

// Posts the click of item; runs it at once when the hidden window cannot be made.
void ZelPostItemClick(TZelItem& item);

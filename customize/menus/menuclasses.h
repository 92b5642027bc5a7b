#pragma once

// The customised menus' share of the "extGui" group, installed by the toolkit module before the
// group runs the customisation's registration table: the registrars of its 13 menu rows and the
// view menu's filler.

namespace pim {

void installCustomizedMenus();

}  // namespace pim

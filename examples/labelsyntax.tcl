# Checks words against a label syntax given on the command line, the way class-name labels check
# theirs, then shows the display names of a few types and the names they translate back to:
#
#     pim -b extGui examples/labelsyntax.tcl -- '8:[A-Z][A-Za-z0-9_]' Order Order_2 order 1st
#
# A syntax is "<length>:<first characters><other characters>", for example 32:[A-Za-z_][A-Za-z0-9_].
PimRegister::extGui

if {[llength $argv] < 1} {
    puts stderr "usage: pim -b extGui labelsyntax.tcl -- <syntax> ?word ...?"
    exit 2
}
set syntax [lindex $argv 0]
if {[Q5SyntaxChecker::checkSyntaxSpec $syntax] != 0} {
    puts "invalid syntax: $syntax"
    exit 1
}
if {[catch {q5_var set Q5_class_syntax $syntax} message]} {
    puts "cannot use the syntax: $message"
    exit 1
}
# The checks read the variable again only after this.
Q5SyntaxChecker::q5varsChanged

puts "words against $syntax"
foreach word [lrange $argv 1 end] {
    set verdict [expr {[Q5SyntaxChecker::checkString Q5_class_syntax $word] == 0 ? "accepted" : "refused"}]
    puts [format "  %-20s %s" $word $verdict]
}

puts "display names"
foreach type {cad_class loop name_state state_region etd_event role_start de cdm is_class_feature} {
    set display [ShortLongName::longName $type]
    puts [format "  %-18s %-28s back: %s" $type $display [ShortLongName::shortName $display]]
}
exit 0

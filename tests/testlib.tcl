# Shared set-up of the Tcl script tests: tcltest with its commands imported, and an end that
# makes the run fail (status 1) when any test failed, so that CTest sees every failure.
package require tcltest 2
namespace import -force ::tcltest::*
tcltest::configure -verbose {body error}

# CTest runs the script files side by side in one build folder: each keeps the files it makes in
# a folder of its own, so that two files that make a file of the same name never meet.
set ::testScratchFolder [file join [pwd] scratch [pid]]
file mkdir $::testScratchFolder
tcltest::configure -tmpdir $::testScratchFolder

proc finishTests {} {
    set failed $::tcltest::numTests(Failed)
    set total $::tcltest::numTests(Total)
    tcltest::cleanupTests
    file delete -force $::testScratchFolder
    if {$failed > 0 || $total == 0} {
        exit 1
    }
    exit 0
}

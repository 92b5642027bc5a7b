# Shared set-up of the Tcl script tests: tcltest with its commands imported, and an end that
# makes the run fail (status 1) when any test failed, so that CTest sees every failure.
package require tcltest 2
namespace import -force ::tcltest::*
tcltest::configure -verbose {body error}

proc finishTests {} {
    set failed $::tcltest::numTests(Failed)
    set total $::tcltest::numTests(Total)
    tcltest::cleanupTests
    if {$failed > 0 || $total == 0} {
        exit 1
    }
    exit 0
}

# Prints a stored diagram of each kind of the test peer's repository and a version tree, each
# with an info box, through the print-out classes and a "Printer": as EPSI, EMF, WMF and PDF
# (what a queue would get), into files of a folder, checks each EPS with epstool and renders
# each file with Ghostscript and the metafile readers into a PNG beside it, to look at.
#
#   pim -b extGui examples/print.tcl -- <output folder>
#
# It starts the test peer (tests/peer/orbpeer.py, Python 3) with the repository of
# print-scenario.json beside this script. The PDF goes through a printer that only writes files,
# put in place with the test hook "testDialog printers" (PIM_TEST_HOOKS set).

PimRegister::extGui

set here [file dirname [file normalize [info script]]]
source [file join $here .. tests peer orbpeer.tcl]
set folder [expr {[llength $argv] > 0 ? [lindex $argv 0] : "."}]
file mkdir $folder

set channel [open |[list python3 $orbPeer::script [file join $here print-scenario.json] --limit=600] r+]
if {[gets $channel line] < 0 || ![regexp {^ports (\d+) } $line -> port]} {
    puts stderr "the test peer did not start: $line"
    exit 1
}
q5_var set Q5_brokerport $port

proc repositoryObject {class serial} {
    return [TclORB_Object new [orbPeer::objectText $class $serial 196609]]
}

# Every page's band: a rule, the title, and the page's number among all.
proc drawBand {printOut device} {
    set top [expr {[$device height] - [$printOut infoBoxSize] + 10}]
    set margin [$printOut margin]
    $device drawLine $margin $top [expr {[$device width] - $margin}] $top
    set pages [expr {[$printOut horNumPages] * [$printOut verNumPages]}]
    $device drawString $margin [expr {$top + 20}] "[$printOut title] - page [$printOut currentPageNo] of $pages" \
        Times-italics-12-0
}
method DiagramPrintOut::printInfoBox {this device} { drawBand $this $device }
method TreePrintOut::printInfoBox {this device} { drawBand $this $device }

# A version tree of five versions: two branches, one merged back. Its boxes take the PostScript
# faces of Times in the section "vb", so that the PostScript files print them as the screen
# does (the default "Times New Roman" prints in Helvetica there).
q5_var set Q5_font_bold__vb Times-bold-15-0
q5_var set Q5_font__vb Times-italics-15-0
MainWindow new .main -geometry 400x300+0+0
TreeArea new .main.tree
.main.tree nodeSizeX 110
.main.tree nodeSizeY 60
TrAreaNode new .main.tree.r
.main.tree.r labelA ledger
.main.tree.r labelB subsystem
foreach {path label status state} {
    .main.tree.r.a 1 frozen C  .main.tree.r.a.b 2 frozen C  .main.tree.r.a.c 2.1.1 released B
    .main.tree.r.a.b.d 3 working A
} {
    TrAreaNode new $path
    $path labelA $label
    $path labelB $status
    $path state $state
}
.main.tree mergeArrowSet {.main.tree.r.a.c .main.tree.r.a.b.d}

# The print-outs: {name class graph-serial title}; the tree's last.
set printOuts {}
foreach {name class serial title} {
    cad CADPrintOut 200 {Class diagram "classes"}  ccd CCDPrintOut 300 {Class communication diagram}
    cod CODPrintOut 400 {Collaboration diagram}  dfd DFDPrintOut 500 {Data flow diagram}
    etd ETDPrintOut 600 {Sequence diagram}  mgd MGDPrintOut 700 {Message generalization diagram}
    std STDPrintOut 800 {State diagram}  ucd UCDPrintOut 900 {Use case diagram}
} {
    set printOut [$class new]
    $printOut diagram [repositoryObject Graph $serial]
    $printOut title $title
    lappend printOuts $name $printOut
}
[dict get $printOuts cad] configVersion [repositoryObject ConfigVersion 8]
[dict get $printOuts cad] systemVersion [repositoryObject SystemVersion 15]
set tree [TreePrintOut new .main.tree]
$tree title {Versions of "ledger"}
lappend printOuts tree $tree
foreach {name printOut} $printOuts {
    $printOut landscape 0
    $printOut autoScale 1
    $printOut horNumPages 1
    $printOut verNumPages 1
    $printOut doInfoBox 1
    $printOut infoBoxSize 60
    $printOut infoBoxLocation BOTTOM
}

testDialog printers {{files 0 {} {} {} {A4 8.27 11.69} A4}}
set printer [Printer new]
$printer id files

set failures 0
proc render {command} {
    if {[catch {exec {*}$command 2>@1} output]} {
        puts "failed: $command: $output"
        incr ::failures
    }
}
foreach {name printOut} $printOuts {
    set base [file join $folder print-$name]
    foreach {format extension} {EPSI eps EMF emf WMF wmf NONE pdf} {
        if {[catch {$printer printEncapsulated $printOut [$printOut title] $base.$extension $format} message]} {
            puts "failed: $name as $format: $message"
            incr failures
        }
    }
    render [list epstool --test-eps $base.eps]
    render [list gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=$base-eps.png $base.eps]
    render [list gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=$base-pdf.png $base.pdf]
    render [list emf2svg-conv -i $base.emf -o $base-emf.svg]
    render [list rsvg-convert -b white -o $base-emf.png $base-emf.svg]
    render [list wmf2gd -o $base-wmf.png $base.wmf]
    puts [format "%-5s %s" $name [$printOut title]]
}
close $channel
puts [expr {$failures == 0 ? "== done" : "== failed"}]
exit [expr {$failures != 0}]

# Reads the BENCH and RATIO lines of one run (bench/run.sh), derives the
# ratios that span several programs, prints the table and judges each goal.
$1 == "BENCH" { v[$2] = $3; u[$2] = $4; order[++n] = $2 }
$1 == "RATIO" { r[$2] = $3; rorder[++m] = $2 }

function has(k) { return (k in v) }
function ratio(name, value) { r[name] = value; rorder[++m] = name; printf "RATIO %s %.3f\n", name, value }
function max(a, b) { return a > b ? a : b }
function goal(text, ok, detail) {
    goals[++g] = sprintf("%-7s %s (%s)", ok ? "met" : "MISSED", text, detail)
    if (!ok) missed++
}

# Every figure of prefix p whose name matches `re`, judged against `limit`
# ms: one goal, the slow ones named.
function limitGoal(text, p, re, limit,    k, n, slow) {
    n = 0; slow = ""
    for (k in v) {
        if (index(k, p ".") != 1 || k ~ /\.raw$/) continue
        if (substr(k, length(p) + 2) !~ re) continue
        n++
        if (v[k] > limit) slow = slow sprintf(" %s=%.1fms", substr(k, length(p) + 2), v[k])
    }
    if (n) goal(sprintf("%s: %s <= %g ms", p, text, limit), slow == "", slow == "" ? n " figures" : "slow:" slow)
}

function catalogueGoals(p, fl, f) {
    if (!((p ".rows") in v)) return
    printf "" # keeps awk from folding the calls
    limitGoal("every page at offset 0", p, "^(all_files|location|tag_|collection_).*offset0$", 100 * f)
    limitGoal("every count (collections, tags, locations, searches, the navigation's)", p,
              "^(count\\.|nav_counts$|duplicate_group_count$|list_locations$|list_tags$)", 100 * f)
    limitGoal("a search page", p, "^search_.*offset0$", 30 * f)
    limitGoal("opening a view (count and first page)", p, "^open\\.", 100 * f)
    limitGoal("the navigation recount", p, "^nav_recount$", 1000 * f)
    limitGoal("applyRules", p, "^apply_rules$", 5000 * f)
    if ((fl ".random_jump.ms_per_fetch") in v)
        goal(sprintf("%s: a random page jump <= %g ms", fl, 60 * f), v[fl ".random_jump.ms_per_fetch"] <= 60 * f,
             sprintf("mean %.1f ms, slowest %.1f ms", v[fl ".random_jump.ms_per_fetch"], v[fl ".random_jump.slowest_fetch"]))
}

END {
    # Ratios across programs.
    # The tuned write limit is the fastest way measured of writing the rows:
    # since first scans bulk load, that is the load with the indexes built
    # after it.
    if (has("scan.first") && has("scan.read_limit") && has("scan.write_limit_scanner_settings")) {
        tuned = v["scan.write_limit_scanner_settings"]
        if (has("scan.write_limit_indexes_after_load") && v["scan.write_limit_indexes_after_load"] < tuned)
            tuned = v["scan.write_limit_indexes_after_load"]
        ratio("scan.first_vs_limit", v["scan.first"] / max(v["scan.read_limit"], tuned))
    }
    if (has("scan.first") && has("scan.rescan"))
        ratio("scan.rescan_speedup", v["scan.first"] / v["scan.rescan"])
    if (has("scan.first") && has("scan.rescan_touched"))
        ratio("scan.rescan_touched_speedup", v["scan.first"] / v["scan.rescan_touched"])
    if (has("scan.first") && has("scan.jdupes"))
        ratio("scan.with_groups_vs_jdupes", (v["scan.first"] + v["scan.first_duplicate_groups"]) / v["scan.jdupes"])
    if (has("real.first") && has("real.rescan"))
        ratio("real.rescan_speedup", v["real.first"] / v["real.rescan"])
    if (has("real.first") && has("real.jdupes"))
        ratio("real.with_groups_vs_jdupes", (v["real.first"] + v["real.first_duplicate_groups"]) / v["real.jdupes"])
    if (has("monitor.catch_up"))
        ratio("monitor.catch_up_vs_3s", v["monitor.catch_up"] / 3000)

    print ""
    printf "%-58s %14s  %s\n", "figure", "value", "unit"
    for (i = 1; i <= n; i++) {
        k = order[i]
        raw = k ".raw"
        if (k ~ /\.raw$/) continue
        # Per-image OCR times stay in the BENCH lines; the table shows their sums.
        if (k ~ /^ocr\.(engine|tesseract)_[0-9]+t\./) continue
        line = sprintf("%-58s %14.2f  %s", k, v[k], u[k])
        if (raw in v) line = line sprintf("   raw SQL %.2f ms, x%.2f", v[raw], v[k] / max(v[raw], 0.001))
        print line
    }
    print ""
    for (i = 1; i <= m; i++) printf "%-58s %14.3f\n", rorder[i], r[rorder[i]]

    # Goals.
    if ("scan.first_vs_limit" in r)
        goal("first scan <= 1.3 x max(read limit, tuned write limit)", r["scan.first_vs_limit"] <= 1.3,
             sprintf("x%.2f", r["scan.first_vs_limit"]))
    if ("scan.rescan_speedup" in r)
        goal("unchanged rescan >= 5 x faster than the first scan", r["scan.rescan_speedup"] >= 5,
             sprintf("x%.1f", r["scan.rescan_speedup"]))
    if ("scan.with_groups_vs_jdupes" in r)
        goal("generated tree: first scan + duplicate grouping no slower than jdupes -r -m (medians)",
             r["scan.with_groups_vs_jdupes"] <= 1, sprintf("x%.2f of jdupes", r["scan.with_groups_vs_jdupes"]))
    else
        goal("generated tree: first scan + duplicate grouping no slower than jdupes -r -m (medians)", 0,
             "NOT MEASURED: no jdupes")
    if ("real.with_groups_vs_jdupes" in r)
        goal("real tree: first scan + duplicate grouping no slower than jdupes -r -m (medians)",
             r["real.with_groups_vs_jdupes"] <= 1, sprintf("x%.2f of jdupes", r["real.with_groups_vs_jdupes"]))
    if ("real.rescan_speedup" in r)
        goal("real tree: unchanged rescan >= 5 x faster than the first scan", r["real.rescan_speedup"] >= 5,
             sprintf("x%.1f", r["real.rescan_speedup"]))
    # The catalogue goals: the large catalogue (5 million files in the full
    # run) within the limits, the small one (1 million) within half of them.
    catalogueGoals("catalogue_large", "filelist_large", 1)
    catalogueGoals("catalogue", "filelist", 0.5)
    worstRatio = 0; worstName = ""
    for (k in v) {
        if (k ~ /^catalogue(_large)?\.all_files.*offset0$/ && (k ".raw") in v && v[k] / max(v[k ".raw"], 0.001) > worstRatio) {
            worstRatio = v[k] / max(v[k ".raw"], 0.001); worstName = k
        }
    }
    if (worstName != "")
        goal("all-files pages at offset 0 within 1.2 x their raw SQL (plus 0.5 ms)", v[worstName] <= 1.2 * v[worstName ".raw"] + 0.5,
             sprintf("worst %s x%.2f", worstName, worstRatio))
    if ("ocr.engine_vs_model" in r)
        goal("OcrEngine within 1.2 x the bare network runs", r["ocr.engine_vs_model"] <= 1.2,
             sprintf("x%.2f", r["ocr.engine_vs_model"]))
    if (has("ocr.tilted.engine_cer"))
        goal("OCR reads lines tilted by 2 to 5 degrees as well as straight ones (CER within 1 point)",
             v["ocr.tilted.engine_cer"] <= v["ocr.tilted.engine_cer_straight"] + 1,
             sprintf("CER %.1f %% tilted vs %.1f %% straight", v["ocr.tilted.engine_cer"], v["ocr.tilted.engine_cer_straight"]))
    if (has("ocr.latin.tesseract_wer"))
        goal("OCR word error rate on Latin text within 2 x tesseract's",
             v["ocr.latin.engine_wer"] <= 2 * v["ocr.latin.tesseract_wer"],
             sprintf("WER %.1f %% vs %.1f %%", v["ocr.latin.engine_wer"], v["ocr.latin.tesseract_wer"]))
    else if (has("ocr.latin.engine_wer"))
        goal("OCR compared with tesseract (word errors, speed)", 0, "NOT MEASURED: no tesseract")
    # Against tesseract's faster setting: its 4 OpenMP threads have run
    # slower than 1 on a shared machine.
    split("latin chinese mixed", scripts, " ")
    for (i = 1; i <= 3; i++) {
        p = "ocr." scripts[i] "."
        if (!has(p "tesseract_net_4t")) continue
        best = v[p "tesseract_net_1t"] < v[p "tesseract_net_4t"] ? v[p "tesseract_net_1t"] : v[p "tesseract_net_4t"]
        goal("OCR at 4 threads no slower than tesseract's recognition at its faster of 1 and 4 threads (" scripts[i] ")",
             v[p "engine_4t"] <= best,
             sprintf("%.0f vs %.0f ms per image; tesseract %.0f at 1 thread, %.0f at 4; engine %.0f at 1 thread",
                     v[p "engine_4t"], best, v[p "tesseract_net_1t"], v[p "tesseract_net_4t"], v[p "engine_1t"]))
    }
    if (has("monitor.catch_up"))
        goal("monitor: every file catalogued within 3 s, none missed without a re-index request",
             v["monitor.catch_up"] <= 3000 && (v["monitor.missed"] == 0 || v["monitor.reindex_requests"] > 0),
             sprintf("%.0f ms, %d missed, %d re-index requests", v["monitor.catch_up"], v["monitor.missed"],
                     v["monitor.reindex_requests"]))
    if (has("thumbs.scroll_worst_frame"))
        goal("large-icon scroll over photos: every frame under 50 ms", v["thumbs.scroll_worst_frame"] < 50,
             sprintf("worst %.1f ms, 99th percentile %.1f ms", v["thumbs.scroll_worst_frame"], v["thumbs.scroll_p99_frame"]))
    if ("thumbs.scroll_p99_vs_floor" in r)
        goal("large-icon scroll within 1.5 x the toolkit's list with every thumbnail ready (99th percentile)",
             r["thumbs.scroll_p99_vs_floor"] <= 1.5, sprintf("x%.2f", r["thumbs.scroll_p99_vs_floor"]))
    print ""
    print "Goals:"
    for (i = 1; i <= g; i++) print "  " goals[i]
    printf "%d of %d goals met\n", g - missed, g
}

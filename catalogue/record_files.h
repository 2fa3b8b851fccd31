#pragma once

#include "player/record.h"

// The record files of the catalogue, one constellation to a file under a
// folder of its group (catalogue/zodiac/aries.cpp, ...). Each file defines,
// in namespace catalogue::records, one function named after its
// constellation that returns its record, or nullptr while the record is not
// built in:
//   const player::ConstellationRecord* aries();
// Listing the function here, one line per file, declares it and lets the
// catalogue gather the records.
#define VELMORA_CATALOGUE_RECORD_FILES(RECORD) \
    RECORD(aries) /* 1 Aries */ \
    RECORD(taurus) /* 2 Taurus */ \
    RECORD(gemini) /* 3 Gemini */ \
    RECORD(cancer) /* 4 Cancer */ \
    RECORD(leo) /* 5 Leo */ \
    RECORD(virgo) /* 6 Virgo */ \
    RECORD(libra) /* 7 Libra */ \
    RECORD(scorpius) /* 8 Scorpius */ \
    RECORD(sagittarius) /* 9 Sagittarius */ \
    RECORD(capricornus) /* 10 Capricornus */ \
    RECORD(aquarius) /* 11 Aquarius */ \
    RECORD(pisces) /* 12 Pisces */ \
    RECORD(hercules) /* 13 Hercules */ \
    RECORD(monoceros) /* 14 Monoceros */ \
    RECORD(draco) /* 15 Draco */ \
    RECORD(cetus) /* 16 Cetus */ \
    RECORD(phoenix) /* 17 Phoenix */ \
    RECORD(pegasus) /* 18 Pegasus */ \
    RECORD(centaurus) /* 19 Centaurus */ \
    RECORD(hydra) /* 20 Hydra */ \
    RECORD(hydrus) /* 21 Hydrus */ \
    RECORD(perseus) /* 22 Perseus */ \
    RECORD(ursaMajor) /* 23 Ursa Major */ \
    RECORD(canisMajor) /* 24 Canis Major */ \
    RECORD(lepus) /* 25 Lepus */ \
    RECORD(camelopardalis) /* 26 Camelopardalis */ \
    RECORD(lynx) /* 27 Lynx */ \
    RECORD(ursaMinor) /* 28 Ursa Minor */ \
    RECORD(canisMinor) /* 29 Canis Minor */ \
    RECORD(leoMinor) /* 30 Leo Minor */ \
    RECORD(vulpecula) /* 31 Vulpecula */ \
    RECORD(chamaeleon) /* 32 Chamaeleon */ \
    RECORD(lacerta) /* 33 Lacerta */ \
    RECORD(orion) /* 34 Orion */ \
    RECORD(andromeda) /* 35 Andromeda */ \
    RECORD(cassiopeia) /* 36 Cassiopeia */ \
    RECORD(cepheus) /* 37 Cepheus */ \
    RECORD(auriga) /* 38 Auriga */ \
    RECORD(bootes) /* 39 Bootes */ \
    RECORD(indus) /* 40 Indus */ \
    RECORD(ophiuchus) /* 41 Ophiuchus */ \
    RECORD(apus) /* 42 Apus */ \
    RECORD(pavo) /* 43 Pavo */ \
    RECORD(tucana) /* 44 Tucana */ \
    RECORD(columba) /* 45 Columba */ \
    RECORD(grus) /* 46 Grus */ \
    RECORD(aquila) /* 47 Aquila */ \
    RECORD(corvus) /* 48 Corvus */ \
    RECORD(cygnus) /* 49 Cygnus */ \
    RECORD(delphinus) /* 50 Delphinus */ \
    RECORD(volans) /* 51 Volans */ \
    RECORD(dorado) /* 52 Dorado */ \
    RECORD(octans) /* 53 Octans */ \
    RECORD(telescopium) /* 54 Telescopium */ \
    RECORD(norma) /* 55 Norma */ \
    RECORD(microscopium) /* 56 Microscopium */ \
    RECORD(sagitta) /* 57 Sagitta */ \
    RECORD(scutum) /* 58 Scutum */ \
    RECORD(antlia) /* 59 Antlia */ \
    RECORD(crater) /* 60 Crater */ \
    RECORD(lyra) /* 61 Lyra */ \
    RECORD(sextans) /* 62 Sextans */ \
    RECORD(horologium) /* 63 Horologium */ \
    RECORD(circinus) /* 64 Circinus */ \
    RECORD(argo) /* 65 Argo */ \
    RECORD(coronaBorealis) /* 66 Corona Borealis */ \
    RECORD(coronaAustralis) /* 67 Corona Australis */ \
    RECORD(triangulum) /* 68 Triangulum */ \
    RECORD(pictor) /* 69 Pictor */ \
    RECORD(caelum) /* 70 Caelum */ \
    RECORD(sculptor) /* 71 Sculptor */ \
    RECORD(fornax) /* 72 Fornax */ \
    RECORD(eridanus) /* 73 Eridanus */ \
    RECORD(crux) /* 74 Crux */ \
    RECORD(triangulumAustrale) /* 75 Triangulum Australe */ \
    RECORD(ara) /* 76 Ara */ \
    RECORD(mensa) /* 77 Mensa */ \
    RECORD(reticulum) /* 78 Reticulum */ \
    RECORD(musca) /* 79 Musca */ \
    RECORD(comaBerenices) /* 80 Coma Berenices */ \
    /* end of the list */

namespace catalogue::records {

#define VELMORA_DECLARE_RECORD_FILE(function) const player::ConstellationRecord* function();
VELMORA_CATALOGUE_RECORD_FILES(VELMORA_DECLARE_RECORD_FILE)
#undef VELMORA_DECLARE_RECORD_FILE

} // namespace catalogue::records

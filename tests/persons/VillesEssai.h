#pragma once

#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

// Un fichier de pays d'essai et sa table des villes « Essai » (nom et décalage en h.mn), ouverte.
inline plateforme::Recordset tableVillesEssai(plateforme::BaseDonnees& base, const QString& fichier,
                                              const QList<QPair<QString, double>>& villes)
{
    EXPECT_TRUE(base.ouvreOuCree(fichier).ok());
    EXPECT_TRUE(
        base.execute("CREATE TABLE \"Essai\" (Ville TEXT, decalage REAL, numville INTEGER, NumPays INTEGER)")
            .ok());
    int numero = 0;
    for (const auto& [ville, decalage] : villes)
        EXPECT_TRUE(
            base.execute("INSERT INTO \"Essai\" VALUES (?, ?, ?, 0)", {ville, decalage, ++numero}).ok());
    auto ouvert = plateforme::Recordset::ouvre(base, "Essai");
    EXPECT_TRUE(ouvert.ok());
    return ouvert.ok() ? std::move(ouvert).valeur() : plateforme::Recordset();
}

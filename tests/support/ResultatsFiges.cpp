#include "support/ResultatsFiges.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

void VerifieResultatsFiges(const QString& chemin, const QStringList& calculees)
{
    QFile fichier(chemin);
    if (qEnvironmentVariableIsSet("KELAN_ECRIT_FIGES"))
    {
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&fichier) << calculees.join(QLatin1Char('\n')) << '\n';
        return;
    }
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly | QIODevice::Text)) << chemin.toStdString();
    const QStringList attendues =
        QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Une ligne de plus ou de moins (une feuille ajoutée) : les premières lignes qui diffèrent disent où.
    EXPECT_EQ(calculees.size(), attendues.size());
    int differences = 0;
    for (qsizetype i = 0; i < std::min(calculees.size(), attendues.size()) && differences < 10; ++i)
        if (calculees[i] != attendues[i])
        {
            ++differences;
            ADD_FAILURE() << "attendu " << attendues[i].toStdString() << "\ncalculé "
                          << calculees[i].toStdString();
        }
}

/*
 * Checks that loading the Qt translations gives French labels to the standard buttons of a dialog
 * button box.
 */
#include "platform/dialogs/ui/TraductionsQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Les boutons standard des boîtes de dialogue de Qt doivent parler français.
TEST(TraductionsQt, LesBoutonsStandardSontEnFrancais)
{
    // The test stops here if loading fails, since every later check would then compare
    // untranslated labels.
    ASSERT_TRUE(plateforme::ChargeTraductionsQt(*QCoreApplication::instance()));
    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    // Removing the ampersand that marks a keyboard shortcut lets "&Annuler" and "Annuler" both
    // match.
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Annuler"));
    EXPECT_EQ(boutons.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
    EXPECT_EQ(boutons.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
}

// Toutes les pages et tous les documents que le programme écrit, pour quelques naissances et une
// date d'étude fixes, comparés à leurs empreintes figées : un déplacement de code qui ne change
// rien de visible laisse ce fichier intact ; un changement voulu d'une page le récrit
// (KELAN_ECRIT_FIGES=1), et son diff se relit avant l'enregistrement. Un écart dit la feuille, et si
// son texte a changé ou seulement son dessin ; KELAN_GARDE_PAGES montre l'opération.
#include "main/ui/FenetreModules.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "main_ui/ParametresEssai.h"
#include "reports/ui/FenetreChapitres.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "support/OperationsPage.h"
#include "support/ResultatsFiges.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

const QString kFichier = QStringLiteral(KELAN_SOURCES "/tests/main_ui/pages_figees.txt");

// Un nombre de twips au dixième : assez pour voir un déplacement, sans dépendre des derniers bits.
QString Nombre(double v)
{
    const QString t = QString::number(v, 'f', 1);
    return t == QLatin1String("-0.0") ? QStringLiteral("0.0") : t;
}

QString Couleur(page::Couleur c)
{
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}

QString Trait(const page::Stylo& s)
{
    return QStringLiteral("stylo %1/%2/%3").arg(Couleur(s.couleur)).arg(s.style).arg(Nombre(s.largeur));
}

QString Fond(const page::Pinceau& p)
{
    return QStringLiteral("fond %1/%2").arg(Couleur(p.couleur)).arg(p.style);
}

// Une opération en une ligne stable ; `dossier` (le dossier d'essai, temporaire) est ôté des chemins.
QString Ligne(const page::Operation& op, const QString& dossier)
{
    if (const auto* t = std::get_if<page::OpTexte>(&op))
        return QStringList{QStringLiteral("texte"),
                           Nombre(t->x),
                           Nombre(t->y),
                           Nombre(t->largeur),
                           Nombre(t->hauteur),
                           Nombre(t->ascendante),
                           t->police.nom,
                           Nombre(t->police.taille),
                           QStringLiteral("%1%2%3%4")
                               .arg(int(t->police.gras))
                               .arg(int(t->police.italique))
                               .arg(int(t->police.souligne))
                               .arg(int(t->police.barre)),
                           Couleur(t->couleur),
                           QString::number(t->angle),
                           t->texte}
            .join(u' ');
    if (const auto* c = std::get_if<page::OpCercle>(&op))
        return QStringList{QStringLiteral("cercle"), Nombre(c->x),    Nombre(c->y),
                           Nombre(c->rayon),         Trait(c->stylo), Fond(c->pinceau)}
            .join(u' ');
    if (const auto* r = std::get_if<page::OpRectangle>(&op))
        return QStringList{QStringLiteral("rectangle"),
                           Nombre(r->x1),
                           Nombre(r->y1),
                           Nombre(r->x2),
                           Nombre(r->y2),
                           Trait(r->stylo),
                           Fond(r->pinceau)}
            .join(u' ');
    if (const auto* l = std::get_if<page::OpLigne>(&op))
        return QStringList{QStringLiteral("ligne"), Nombre(l->x1), Nombre(l->y1),
                           Nombre(l->x2),           Nombre(l->y2), Trait(l->stylo)}
            .join(u' ');
    if (const auto* p = std::get_if<page::OpPolygone>(&op))
    {
        QStringList sommets;
        for (const auto& [x, y] : p->sommets)
            sommets << Nombre(x) + u',' + Nombre(y);
        return QStringList{QStringLiteral("polygone"), sommets.join(u';'), Trait(p->stylo), Fond(p->pinceau)}
            .join(u' ');
    }
    const auto& i = std::get<page::OpImage>(op);
    QString source = i.source;
    source.replace(dossier, QStringLiteral("<dossier>"));
    return QStringList{
        QStringLiteral("image"), Nombre(i.x1), Nombre(i.y1), Nombre(i.x2), Nombre(i.y2), source}
        .join(u' ');
}

QString Empreinte(const QString& texte)
{
    return QString::fromLatin1(QCryptographicHash::hash(texte.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Les lignes figées d'un document : une pour le tout (empreinte de ses opérations), puis une par
// feuille, avec l'empreinte de ses opérations, celle de son seul texte et le début de ce texte, pour
// qu'un écart dise quelle feuille a changé et si c'est le texte ou seulement le dessin.
// `tout` reçoit les opérations du document, une par ligne.
QStringList LignesDocument(const QString& qui, const QString& quoi, const page::Document& document,
                           const QString& dossier, QString& tout)
{
    QStringList feuilles;
    for (qsizetype n = 0; n < document.feuilles.size(); ++n)
    {
        const page::Feuille& f = document.feuilles[n];
        QString operations = QStringLiteral("feuille %1 %2\n").arg(Nombre(f.largeur), Nombre(f.hauteur));
        QString texte;
        for (const page::Operation& op : f.operations)
        {
            operations += Ligne(op, dossier) + u'\n';
            if (const auto* t = std::get_if<page::OpTexte>(&op))
                texte += t->texte + u' ';
        }
        tout += operations;
        texte = texte.simplified();
        feuilles << QStringLiteral("%1 | %2 | feuille %3 | opérations %4 | texte %5 | %6")
                        .arg(qui, quoi)
                        .arg(n + 1)
                        .arg(Empreinte(operations).left(16), Empreinte(texte).left(16), texte.left(60));
    }
    return QStringList{QStringLiteral("%1 | %2 | %3 feuilles | %4")
                           .arg(qui, quoi)
                           .arg(document.feuilles.size())
                           .arg(Empreinte(tout))} +
           feuilles;
}

// Les naissances : les deux sexes, des villes de quatre pays, une naissance à une minute du
// changement d'heure chinoise, une autre juste avant minuit, une dans un mois intercalaire
// (le quatrième mois de 2020 l'est). L'heure est déjà corrigée.
struct Naissance
{
    const char* nom;
    const char* prenom;
    const char* date;
    const char* heure;
    const char* sexe;
    double decalage;
    const char* ville;
};

constexpr Naissance kNaissances[] = {
    {"Aubert", "Paul", "1975-03-14", "08:30", "M", 0.09, "Paris"},
    {"Bernard", "Claire", "1984-06-15", "12:59", "F", 0.19, "Lyon"},
    {"Chen", "Wei", "1962-11-03", "22:59", "M", 7.46, "Pékin"},
    {"Dao", "Lan", "2020-06-10", "06:15", "F", 7.03, "Hà Nội"},
    {"Émond", "Marc", "1999-12-31", "16:00", "M", -4.54, "Montréal"},
};

class PagesFigees : public FenetreEssai
{
protected:
    void SetUp() override
    {
        for (const Naissance& n : kNaissances)
        {
            const QByteArray sql =
                QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, DECALAGE, "
                               "Ville, UNITEDECENIE) VALUES ('%1', '%2', '%3', '%4', '%5', 1, %6, '%7', 1)")
                    .arg(QString::fromUtf8(n.nom), QString::fromUtf8(n.prenom), QString::fromUtf8(n.date),
                         QString::fromUtf8(n.heure), QString::fromUtf8(n.sexe))
                    .arg(n.decalage)
                    .arg(QString::fromUtf8(n.ville))
                    .toUtf8();
            executeDans(dossier.fichier("Nebor.MDB"), {sql.constData()});
        }
        ouvre();
        // La date d'étude : le jour du passage à l'heure d'été, à 10 h.
        fenetre->panneauEtude()->heureEtude->setTime(QTime(10, 0));
        fenetre->panneauEtude()->dateEtude->setDate(ValeurDate::depuis(2024, 3, 31));
        fenetre->Cal322_Click();
    }

    // Touche « Calendrier », puis le module ; la fenêtre rend la main une fois fermée.
    void choisis(const std::function<void(principal::FenetreModules&)>& choix)
    {
        QTimer::singleShot(0, fenetre.get(),
                           [&]
                           {
                               principal::FenetreModules* modules = fenetre->fenetreModules();
                               ASSERT_NE(modules, nullptr);
                               choix(*modules);
                               if (fenetre->fenetreModules() && fenetre->fenetreModules()->isVisible())
                                   fenetre->fenetreModules()->boutonAbandonner->click();
                           });
        bouton("Calendrier")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // La fenêtre de rapport ouverte, son document lu, puis fermée.
    void rapportLu(const QString& qui, const QString& quoi)
    {
        QPointer<rapports::FenetreRapport> rapport = trouve<rapports::FenetreRapport>();
        ASSERT_TRUE(rapport) << qPrintable(quoi);
        ajoute(qui, quoi, rapport->pageDocument().document());
        rapport->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ajoute(const QString& qui, const QString& quoi, const page::Document& document)
    {
        EXPECT_FALSE(document.feuilles.isEmpty()) << qPrintable(qui + u' ' + quoi);
        QString operations;
        lignes += LignesDocument(qui, quoi, document, dossier.chemin(), operations);
        // Pour trouver l'opération qui a changé : KELAN_GARDE_PAGES=<dossier> garde les opérations
        // de chaque document, à comparer par diff à celles d'une version antérieure.
        if (qEnvironmentVariableIsSet("KELAN_GARDE_PAGES"))
        {
            QFile f(QDir(qEnvironmentVariable("KELAN_GARDE_PAGES"))
                        .filePath(qui + QStringLiteral(" - ") + quoi + QStringLiteral(".txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(f.fileName());
            f.write(operations.toUtf8());
        }
    }

    QStringList lignes;
};

TEST_F(PagesFigees, ChaquePageEtChaqueDocumentRestentCeQuIlsEtaient)
{
    for (int rang = 0; rang < int(std::size(kNaissances)); ++rang)
    {
        const Naissance& n = kNaissances[rang];
        const QString qui =
            QStringLiteral("%1 %2").arg(QString::fromUtf8(n.nom), QString::fromUtf8(n.prenom));
        SCOPED_TRACE(qui.toStdString());
        // Le double clic de l'utilisateur : la personne rendue courante, puis son thème. La liste est
        // rangée par nom : les naissances y sont dans l'ordre de la table.
        fenetre->cliqueListe(rang);
        fenetre->doubleCliqueListe(rang);
        ajoute(qui, QStringLiteral("Thème"), fenetre->pageTheme().document());
        ASSERT_TRUE(TexteDe(fenetre->pageTheme().document().feuilles[0]).contains(QString::fromUtf8(n.nom)))
            << "la liste n'est plus rangée comme la table";

        const std::pair<const char*, void (principal::FenetreModules::*)()> pages[] = {
            {"Calendrier de la semaine", &principal::FenetreModules::CalendrierSemaine},
            {"Calendrier du mois", &principal::FenetreModules::CalendrierMois},
            {"Calendrier de l'année", &principal::FenetreModules::CalendrierAnnee},
            {"Analyse structurelle", &principal::FenetreModules::AnalyseStructurelle},
        };
        for (const auto& [quoi, module] : pages)
        {
            dialogues.reponses = {plateforme::Reponse::Non}; // pas de copie PDF
            choisis([module](principal::FenetreModules& m) { (m.*module)(); });
            ajoute(qui, QString::fromUtf8(quoi), fenetre->pageTheme().document());
        }

        choisis([](principal::FenetreModules& m) { m.ThemeMedicalClick(); });
        ASSERT_NE(fenetre->fenetreDocuments(), nullptr);
        ajoute(qui, QStringLiteral("Thème médical"), fenetre->fenetreDocuments()->pageDocument().document());
        // L'uranologie, longue à écrire, pour la première naissance seulement.
        if (rang == 0)
        {
            choisis([](principal::FenetreModules& m) { m.UranologieClick(); });
            ASSERT_NE(fenetre->fenetreDocuments(), nullptr);
            ajoute(qui, QStringLiteral("Uranologie"), fenetre->fenetreDocuments()->pageDocument().document());
        }
        fenetre->fenetreDocuments()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        dialogues.reponses = {plateforme::Reponse::Non};
        bouton("AnalyseFlash")->click();
        rapportLu(qui, QStringLiteral("Analyse Flash"));

        // L'interprétation, sans son chapitre d'uranologie : celle-ci est figée à part.
        bouton("Analyse")->click();
        QPointer<rapports::FenetreChapitres> chapitres = trouve<rapports::FenetreChapitres>();
        ASSERT_TRUE(chapitres);
        if (chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->isChecked())
            chapitres->caseChapitre(rapports::ChoixChapitres::kUranologie)->click();
        dialogues.reponses = {plateforme::Reponse::Non};
        chapitres->boutonLancer()->click();
        rapportLu(qui, QStringLiteral("Interprétation"));
        if (HasFatalFailure())
            return;
    }
    VerifieResultatsFiges(kFichier, lignes);
}

} // namespace

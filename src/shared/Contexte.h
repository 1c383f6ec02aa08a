#pragma once

#include <QString>
#include <memory>

struct TablesNoms;
struct TablesAstres;
struct Options;
struct Modes;
struct CasesAffichage;
struct Reglages;
struct ResultatsCalendrier;
struct TableArbres;
struct PalaisTheme;
struct ResultatsTheme;
struct ResultatsPeriodes;
struct PanneauEtude;
struct PanneauNaissance;
struct Lieux;
struct PersonneCourante;
struct TablesGroupes;
struct VueTheme;

// Les données partagées du système, créées une fois par le programme (et une fois par test).
// Les procédures les reçoivent par référence : aucune variable globale.
// Le Contexte déclare ses parts sans les inclure : un fichier inclut l'en-tête de chaque part qu'il
// lit, et toucher une part ne recompile que ceux-là. Les parts vivent dans un stockage que seul
// Contexte.cpp connaît ; chaque membre en est une référence. Une référence ne transmet pas la
// constance : un `const Contexte&` n'empêche pas d'écrire une part, seul un `const Part&` le fait.
struct Contexte
{
    Contexte();
    ~Contexte();
    // Le stockage passe au nouveau contexte et ses références le suivent ; l'ancien ne sert plus.
    Contexte(Contexte&& autre) noexcept;
    Contexte(const Contexte&) = delete;
    Contexte& operator=(const Contexte&) = delete;
    Contexte& operator=(Contexte&&) = delete;

private:
    struct Stockage;
    explicit Contexte(std::unique_ptr<Stockage> stockage);
    std::unique_ptr<Stockage> stockage_;

public:
    // Dossier du programme, préfixe de tout fichier de données ; se termine par un séparateur.
    QString RepertoireAppli;
    QString SeparateurDate = QStringLiteral("/");

    TablesNoms& noms;
    TablesAstres& astres;
    Options& options;
    Modes& modes;
    CasesAffichage& cases;
    Reglages& reglages;
    ResultatsCalendrier& calendrier;
    TableArbres& arbres;
    PalaisTheme& palais;
    ResultatsTheme& theme;
    ResultatsPeriodes& periodes;

    PanneauEtude& panneauEtude;
    PanneauNaissance& panneauNaissance;
    Lieux& lieux;
    PersonneCourante& personne;
    TablesGroupes& groupes;

    int HeureChinEtude = 1;
    double FacteurEchelle = 1.0;
    int NumDecennie = 1;

    VueTheme vueTheme() const;
};
